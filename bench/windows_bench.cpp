// How long a golfer waits for each analysis window of a whole history to show its figures, on a
// player with 1,000 rounds (900 of them in the archive): the window made, its history read, its
// figures computed, its table filled and its chart drawn, then shown and painted, in the desktop's
// language as the program shows them (LANGUAGE=de times the German windows). Run offscreen
// (QT_QPA_PLATFORM=offscreen) or on a display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "datafiles/clock.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/player_record.hpp"
#include "insights/hole_by_hole_window.hpp"
#include "insights/seasons_and_courses_window.hpp"
#include "insights/strokes_go_window.hpp"
#include "shell/qt_translations.hpp"
#include "synthetic_data.hpp"
#include "ui/recording_prompter.hpp"

namespace {

const hw::DataDir& history_data() {
    static const hw::DataDir dir = [] {
        const hw::DataDir data = hw::bench::long_history_data_dir(1000);
        // The windows open on the current player.
        if (!hw::write_current_player(data, hw::read_players(data).records.front().display_name())) {
            std::abort();
        }
        return data;
    }();
    return dir;
}

using MakeWindow = std::function<QWidget*(const hw::WindowContext&)>;

void open_window(benchmark::State& state, const MakeWindow& make) {
    hw::RecordingPrompter prompter;
    const hw::SystemClock clock;
    const hw::WindowContext context{history_data(), &prompter, &clock, {1280, 1024}};
    for (auto _ : state) {
        std::unique_ptr<QWidget> window(make(context));
        window->resize(1000, 760);
        window->show();
        QApplication::processEvents();
        window->repaint();
    }
    if (!prompter.texts().empty()) {
        state.SkipWithError(prompter.texts().front().c_str());
    }
}

BENCHMARK_CAPTURE(open_window, hole_by_hole,
                  MakeWindow([](const hw::WindowContext& c) { return new hw::HoleByHoleWindow(c); }))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_window, seasons_and_courses,
                  MakeWindow([](const hw::WindowContext& c) { return new hw::SeasonsAndCoursesWindow(c); }))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_window, strokes_go,
                  MakeWindow([](const hw::WindowContext& c) { return new hw::StrokesGoWindow(c); }))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const hw::ProgramTranslations translations;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
