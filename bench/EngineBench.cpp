#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "app/views/common/lists/StripedList.h"
#include "base/Runtime.h"
#include "bench/Allocations.h"
#include "bench/ThreadUse.h"
#include "bench/WindowFrames.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"

namespace {

constexpr Size kScreen{1024, 768};
constexpr int kPictures = 20;
constexpr std::array kNames{"青锋剑", "玄铁护腕", "回春丹", "流云靴", "赤焰宝石", "藏宝图", "紫金项链"};

/// An empty running scene, drawn as the window draws it.
class Stage {
public:
    Stage() {
        FileUtils::getInstance().addSearchPathInFront(FileUtils::programFolder() + "/source/bench/res");
        Director::getInstance().setVisibleSize(kScreen);
        Director::getInstance().replaceScene(scene_);
        for (int i = 1; i <= kPictures; ++i) pictures_.push_back(fmt::format("emoji_#{:03}.png", i));
        frame();
    }

    /// The seconds that the frame took as the window runs it: the runtime's step, painting and presenting.
    double frame() {
        const ThreadUse used = notesUse_ ? ThreadUse::now() : ThreadUse();
        const auto start = std::chrono::steady_clock::now();
        runtime_.step();
        const std::chrono::duration<double> stepped = std::chrono::steady_clock::now() - start;
        if (notesUse_) lastFrameUse_ = ThreadUse::now() - used;
        const double painted = window_.frame();
        if (notesUse_) lastFrameUse_ += window_.lastFrameUse();
        return stepped.count() + painted;
    }
    /// Has each frame note what it used of the main thread, as `WindowFrames::noteUse`.
    void noteUse() {
        notesUse_ = true;
        window_.noteUse();
    }
    /// What the last frame used of the main thread while it was timed (the swap left out), once `noteUse`
    /// was called.
    const ThreadUse& lastFrameUse() const { return lastFrameUse_; }
    const Canvas& canvas() const { return window_.canvas(); }

    void fillCell(Node& cell, int index) const {
        cell.find<Sprite>("icon").setPicture(pictures_[index % kPictures]);
        cell.find<Label>("name").setString(kNames[index % kNames.size()]);
        cell.find<Label>("count").setNumber(index % 99 + 1);
    }

    /// A 1000 by 700 dialog with a title, a close box and 100 cells.
    Node& openDialog() {
        Node& dialog = scene_->addLayout("bench/dialog");
        int index = 0;
        for (const Ref<Node>& cell : dialog.find("cells").getChildren()) fillCell(*cell, index++);
        return dialog;
    }

    Node& scene() { return *scene_; }

private:
    Runtime runtime_;
    Ref<Node> scene_ = make<Node>();
    std::vector<std::string> pictures_;
    WindowFrames window_;
    bool notesUse_ = false;
    ThreadUse lastFrameUse_;
};

/// Times each `change` with the frame that shows it, as the window runs both in one frame, and reports what
/// the frames needed. Registered with `UseManualTime`.
void measureFrames(benchmark::State& state, Stage& stage, auto change) {
    change();
    stage.frame();
    const Canvas& canvas = stage.canvas();
    const int64_t before = allocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        change();
        const std::chrono::duration<double> changed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(changed.count() + stage.frame());
    }
    const auto allocations = static_cast<double>(allocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = canvas.drawCalls();
    state.counters["quads"] = canvas.mesh().quadCount();
}

void LoadShowAndFirstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Stage stage;
    const auto close = [&stage] {
        stage.scene().removeAllChildren();
        stage.frame();
    };
    stage.openDialog();
    stage.frame();
    close();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage.openDialog();
        const std::chrono::duration<double> opened = Clock::now() - start;
        state.SetIterationTime(opened.count() + stage.frame());
        close();
    }
    state.SetLabel("was 409 us (05bb205), 215 us on 12 cores at a load of 17-22 (20421e12); target 400 us");
}

/// The same dialog opened first in a process, the theme and the fonts with it, to its first frame presented,
/// timed as the warm open is (the swap left out). Cold only where it runs alone: `scripts/bench` runs each
/// benchmark in a process of its own.
void ColdFirstOpen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // A general UI library's warm open of the same dialog takes about 11 times our warm open of 05bb205.
    constexpr double kLibrarysWarmOpen = 11 * 409e-6;
    double seconds = 0;
    ThreadUse used;
    for (auto _ : state) {
        Stage stage;
        stage.noteUse();
        const ThreadUse before = ThreadUse::now();
        const Clock::time_point start = Clock::now();
        stage.openDialog();
        const std::chrono::duration<double> opened = Clock::now() - start;
        used += ThreadUse::now() - before;
        const double took = opened.count() + stage.frame();
        used += stage.lastFrameUse();
        state.SetIterationTime(took);
        seconds += took;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["of_librarys_warm_open"] = seconds / iterations / kLibrarysWarmOpen;
    // The main thread's share of the time, and the new memory it touched first and what it allocated
    // meanwhile.
    state.counters["main_thread_cpu_us"] = used.cpuSeconds / iterations * 1e6;
    state.counters["main_thread_page_faults"] = double(used.pageFaults) / iterations;
    state.counters["main_thread_allocations"] = double(used.allocations) / iterations;
    // How often the main thread gave up its core: to wait (for a painting thread, a lock, a file), or for
    // another thread's turn, as on a busy machine.
    state.counters["main_thread_waits"] = double(used.waits) / iterations;
    state.counters["main_thread_preempted"] = double(used.preempted) / iterations;
    state.SetLabel(
        "was 52 ms (05bb205, the swap included), 3.9 ms at a load of 3 and 18 ms at 25 (02bab1f6), 3.3 ms on "
        "12 cores and 3.7 on 3 at real-time priority under a load of 21 (20421e12); target 4.5 ms, a "
        "general UI library's warm open: 1 or less of it");
}

void SteadyFrame(benchmark::State& state) {
    Stage stage;
    stage.openDialog();
    measureFrames(state, stage, [] {});
    state.SetLabel("was 41.1 us (05bb205); target 14 us, no allocation, 8 draw calls");
}

/// The dialog dragged a point to and fro: only its place changes.
void FrameThatMovesTheDialog(benchmark::State& state) {
    Stage stage;
    Node& dialog = stage.openDialog();
    const Vec2 home = dialog.getPosition();
    int frame = 0;
    measureFrames(state, stage, [&] { dialog.setPosition(home + Vec2{float(++frame % 2), 0}); });
    state.SetLabel("was 295 us (05bb205); target 74 us, a quarter of it");
}

void FrameThatChangesOneLabel(benchmark::State& state) {
    Stage stage;
    Label& label = stage.openDialog().find<Label>("count");
    int count = 0;
    measureFrames(state, stage, [&] { label.setNumber(++count % 1000); });
    state.SetLabel("was 67.5 us (05bb205); target 40 us");
}

/// Scrolls to and fro over the table's last rows, which both lengths have.
void ScrollTable(benchmark::State& state) {
    constexpr int kTravel = 600;
    constexpr int kPointsPerFrame = 10;
    const int rows = static_cast<int>(state.range());
    Stage stage;
    auto& table = stage.scene().add<TableView>(Size{400, 480});
    table.setCellTemplate(loadLayout("bench/dialog")->find("cells").getChildren().front());
    table.onFillCell(unowned([&stage](Node& cell, int index) { stage.fillCell(cell, index); }));
    table.reloadData(rows);
    table.scrollToCell(rows - 1);
    const Vec2 end = table.getScrollOffset();
    int travelled = 0;
    measureFrames(state, stage, [&] {
        travelled = (travelled + kPointsPerFrame) % (2 * kTravel);
        table.scrollTo(end - Vec2{0, std::abs(travelled - kTravel)});
    });
    state.SetLabel("target: the same for both lengths");
}

/// The same for a striped list, whose page is full and whose rows hide their parts past the entries.
void ScrollStripedList(benchmark::State& state) {
    constexpr int kTravel = 600;
    constexpr int kPointsPerFrame = 10;
    const int rows = static_cast<int>(state.range());
    Stage stage;
    Node& holder = stage.scene().add<Node>();
    holder.setContentSize({400, 480});
    auto& list = StripedList::in(holder, loadLayout("bench/dialog")->find("cells").getChildren().front());
    list.onFillRow(unowned([&stage](Node& cell, int index) { stage.fillCell(cell, index); }));
    list.reload(rows);
    list.scrollToCell(rows - 1);
    const Vec2 end = list.getScrollOffset();
    int travelled = 0;
    measureFrames(state, stage, [&] {
        travelled = (travelled + kPointsPerFrame) % (2 * kTravel);
        list.scrollTo(end - Vec2{0, std::abs(travelled - kTravel)});
    });
    state.SetLabel("target: as light at 1,000 rows as at 20");
}

BENCHMARK(LoadShowAndFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ColdFirstOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SteadyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameThatMovesTheDialog)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameThatChangesOneLabel)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollTable)->Arg(20)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStripedList)->Arg(20)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
