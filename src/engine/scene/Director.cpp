/*
 * Holds the scene that runs and passes size changes, drawing and input on to it. A new scene waits
 * in `nextScene_` until a deferred call exits the old one and enters it, so a handler of the old
 * scene may ask for the change. Without a scene nothing is drawn, but `touchStarted` is still
 * emitted.
 */
#include "engine/scene/Director.h"

#include "base/Runtime.h"
#include "engine/scene/ScenePainter.h"

Director& Director::getInstance() {
    return appInstance<Director>();
}

Director::Director() {
    Runtime::current().stepped.connect(*this, guarded([this] { touches_.cancelUnreachable(); }));
}

void Director::replaceScene(Ref<Node> scene) {
    scene->setContentSize(visibleSize_);
    nextScene_ = std::move(scene);
    Runtime::current().defer(guarded(&Director::enterNextScene));
}

void Director::enterNextScene() {
    if (!nextScene_) return;
    // Emptied before the old scene exits, so that a scene its exit handlers ask for is kept for
    // the next deferred call. Of two requests before the change, the later scene enters and the
    // second call finds nothing.
    const Ref<Node> next = std::exchange(nextScene_, nullptr);
    exitScene();
    scene_ = next;
    // The visible size may have changed while the scene waited, as `setVisibleSize` reaches only
    // the running one.
    next->setContentSize(visibleSize_);
    next->enter();
}

void Director::exitScene() {
    if (!scene_) return;
    scene_->exit();
    Runtime::current().keepUntilFrameEnd(std::exchange(scene_, nullptr));
}

void Director::endSubscriptions() {
    exitScene();
    nextScene_.reset();
    Owner::endSubscriptions();
}

Node* Director::getRunningScene() const {
    return scene_.get();
}

Size Director::getVisibleSize() const {
    return visibleSize_;
}

void Director::setVisibleSize(Size size) {
    visibleSize_ = size;
    if (!scene_) return;
    scene_->setContentSize(size);
    scene_->doLayout();
    resized.emit(size);
}

void Director::draw(Canvas& canvas) {
    if (scene_) ScenePainter::paint(*scene_, canvas);
}

void Director::touch(TouchPhase phase, int id, Vec2 location) {
    switch (phase) {
        case TouchPhase::Began: {
            touches_.cancel(id);  // its end was lost
            const Touch touch{id, location, location, location};
            touchStarted.emit(touch);
            if (scene_) touches_.begin(*scene_, touch);
            break;
        }
        case TouchPhase::Moved: touches_.move(id, location); break;
        case TouchPhase::Ended: touches_.end(id, location); break;
        case TouchPhase::Cancelled: touches_.cancel(id); break;
    }
}

void Director::wheel(Vec2 location, Vec2 notches) {
    if (scene_) TouchDispatcher::wheel(*scene_, location, notches);
}

std::vector<Ref<Node>> Director::touchablesAt(Vec2 location) const {
    return scene_ ? TouchDispatcher::touchablesAt(*scene_, location) : std::vector<Ref<Node>>();
}

void Director::end() {
    ended_ = true;
}

bool Director::hasEnded() const {
    return ended_;
}
