"""take_icons.py ARCHIVE PICTURE_FILE...: writes icons/NAME.svg for each icon that the files name, and the
names of the whole set to icon-names.txt."""

import difflib
import json
import sys
import tarfile
from pathlib import Path

SIDE = 512


def icon_names(value, is_icon=False):
    if isinstance(value, dict):
        for key, member in value.items():
            yield from icon_names(member, is_icon or key == "icon")
    elif isinstance(value, list):
        for element in value:
            yield from icon_names(element, is_icon)
    elif is_icon and value:
        yield value


def take(path, icons):
    """Yields the faults of one picture file."""
    text = path.read_text(encoding="utf-8")
    try:
        recipes = json.loads(text)
    except json.JSONDecodeError as error:
        yield f"{path}:{error.lineno}: {error.msg}"
        return
    for name in sorted(set(icon_names(list(recipes.values())))):
        if name not in icons:
            line = text.count("\n", 0, text.find(f'"{name}"')) + 1
            near = ", ".join(difflib.get_close_matches(name, icons, 5, 0.5))
            yield f"{path}:{line}: no icon is named {name}; near it: {near}"
            continue
        body = icons[name]["body"].replace("currentColor", "#fff")
        svg = f'<svg width="{SIDE}" height="{SIDE}" viewBox="0 0 {SIDE} {SIDE}">{body}</svg>'
        Path("icons", f"{name}.svg").write_text(svg, encoding="utf-8")


def main(archive, *paths):
    with tarfile.open(archive) as package:
        icons = json.load(package.extractfile("package/icons.json"))["icons"]
    Path("icons").mkdir(exist_ok=True)
    Path("icon-names.txt").write_text("\n".join(icons) + "\n", encoding="utf-8")
    return "\n".join(fault for path in paths for fault in take(Path(path), icons)) or 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
