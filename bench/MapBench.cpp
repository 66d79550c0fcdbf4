#include "Measure.h"
#include "platform/map/MapView.h"
#include "support/SandboxProcess.h"
#include "support/Ui.h"

#include <gtest/gtest.h>

namespace {

constexpr double frameMilliseconds = 16;
constexpr double noticeableMilliseconds = 50;

TEST(Map, LoadingAndPanning)
{
    const SandboxProcess sandbox;
    Settings::current() = sandbox.settings();
    MapView map;
    map.resize(375, 603);
    map.setZoomLevel(17.5);
    map.show();
    Ui::settle();
    const auto centreOn = [&map](int step) { map.setCenterCoordinate({30.246, 120.21 + step * 1e-5}); };

    const double stall = longestStall([&] { centreOn(0); }, [&] { return !map.isLoading(); });
    reportLimit("map: longest stall while a screenful of tiles loads", stall, "ms", noticeableMilliseconds);

    int step = 0;
    const double frame = medianMilliseconds(100, [&] {
        centreOn(++step);
        map.repaint();
    });
    reportLimit("map: a panned frame", frame, "ms", frameMilliseconds);
}

} // namespace
