#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/Files.h"
#include "tests/harness/Player.h"

/// One screen, and how to get there; tests/README.md gives the form of `definition`.
struct Stop {
    /// "welfare/sign-in"
    std::string name;
    /// The tour file, and so the scenario file whose names the steps use.
    std::string area;
    Json definition;
    /// The stop that this one continues, if any.
    const Stop* from = nullptr;

    /// How the player must start.
    PlayerOptions options(Size size = PlayerOptions().size) const;
};

/// The stops of all tour files.
class Tour {
public:
    /// Those at which every run of the tests checks each stop, the first the most closely: a phone, a wide
    /// phone, a tablet, a wide screen and a large one. A fault may show at one of them alone.
    static constexpr Size kSizes[] = {{960, 640}, {1386, 640}, {1024, 768}, {1280, 720}, {2048, 1536}};

    /// Those of tests/tour.
    static const Tour& project();
    /// Throws, with the stop's name, on an unknown key or predecessor.
    explicit Tour(const std::vector<sandbox::JsonFile>& files);
    Tour(const Tour&) = delete;

    const Stop& stop(std::string_view name) const;
    /// The stop of that name, or else all that start with it.
    std::vector<const Stop*> matching(std::string_view prefix = {}) const;
    /// What matches any of the names, or all when there is none. Throws on a name that matches nothing.
    std::vector<const Stop*> named(const std::vector<std::string>& names) const;

private:
    void link(Stop& stop);

    std::map<std::string, Stop, std::less<>> stops_;
};
