#pragma once

#include <string>
#include <vector>

#include "app/views/stage/View.h"

class LM_LoadingProgress;
class ProgressBar;

/// Covers the screen from the choice of a character until the world is shown. When the core has loaded, it
/// sends the message that enters the character.
class LoadingView : public View {
public:
    /// A fake loading only fills the bar. For a quick entry `charName` is the role id.
    LoadingView(bool isFake, std::string charName, int showType);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showTip();
    void startLoading();
    void showPercent(double percent);
    void onProgress(const LM_LoadingProgress& progress);
    void onLoadingComplete();
    /// Once the tables are loaded and the layouts read ahead.
    void enterWhenReady();
    void onCloseRequested();
    /// Reads the layouts of the world's first frame over the frames of the loading, so that the frame that
    /// shows the world has them, and the pictures that they name, at hand.
    void readHudLayoutAhead();

    bool isFake_;
    std::string charName_;
    bool isQuickEnter_;
    bool isEnterGame_ = false;
    bool tablesLoaded_ = false;
    Ref<ProgressBar> loadingBar_;
    Handle closing_;
    std::vector<std::string> hudLayouts_;
    Handle readingAhead_;
};
