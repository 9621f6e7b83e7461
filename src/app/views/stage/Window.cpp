#include "app/views/stage/Window.h"

#include "app/views/stage/View_Guide.h"
#include "protocol/UiEnums.h"

void Window::onEnter() {
    const bool admitted = options_.underGuide == UnderGuide::Stay || !View_Guide::isGuide() ||
                          (!options_.guides.empty() && View_Guide::canOpenGamePanel(options_.guides));
    if (!admitted) return close();

    open_ = true;
    if (options_.coversWorld) coverMark_.enter();
    if (options_.closesOnGotoMainScene) onNotify(NotifyTag::GOTO_MAINSCENE, guarded(&Window::close));
    View_Guide::onEnter_GuideView(options_.guideViewName);
    // A half-built window might cover the screen and have no way out.
    if (!protect([this] { onOpen(); })) close();
}

void Window::onExit() {
    if (!std::exchange(open_, false)) return;
    coverMark_.exit();
    View_Guide::onExit_GuideView(options_.guideViewName);
    onClose();
}
