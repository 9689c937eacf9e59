#include "generator/shell/read_in_command.h"

#include "generator/linetypes/line_type.h"
#include "generator/model/number_format.h"
#include "generator/tracing/polygon_fill.h"
#include "generator/shell/settings_file.h"
#include "generator/shell/settings_paths.h"

#include <algorithm>
#include <limits>

namespace varnock {

namespace {

double number(const std::string& box) { return parseDecimal(box).value_or(0.0); }

// Boxes the original held in 16-bit or 8-bit variables: the value is held to that range.
int clampedInteger(const std::string& box, int low, int high) { return std::clamp(fieldInteger(box), low, high); }

int reduction(bool checked, const std::string& box) { return checked ? clampedInteger(box, 0, 255) : 0; }

int memorySetting(const std::string& box) {
    const double v = R(parseDecimal(box).value_or(0.0));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

} // namespace

ReadInParameters readInParameters(const ProjectSettings& s) {
    const MainPanel& m = s.main;
    ReadInParameters p;
    p.trace.lwmReduction = reduction(m.Check8, m.Text6);
    p.trace.vtpReduction = reduction(m.Check9, m.Text15);
    p.trace.lwmSearchRadius = fieldInteger(m.Text11);
    p.trace.vtpSearchRadius = fieldInteger(m.Text13);
    p.trace.lwmOnly = m.Check2;
    p.trace.islands = m.Check5;
    p.trace.bmpElev = m.Check6;
    p.box = {clampedInteger(m.Text7, -32768, 32767), clampedInteger(m.Text8, -32768, 32767),
             clampedInteger(m.Text9, -32768, 32767), clampedInteger(m.Text10, -32768, 32767)};
    p.memory = memorySetting(s.tools.Text14);
    p.frame.centreLatitude = number(m.Text19);
    p.frame.centreLongitude = number(m.Text20);
    p.frame.sizeX = number(m.Text21);
    p.frame.sizeY = number(m.Text22);
    const ElevationBitmapPanel& e = s.elevation;
    p.elevationFrame = {number(e.Text1), number(e.Text2), number(e.Text3), number(e.Text4), number(e.Text5) / 255};
    p.autoFixPixels = m.Check7;
    p.autoFill = m.Check1;
    p.autoCull = m.Check11;
    p.objectCulling = s.objects.Check1;
    p.noVtpColour = s.editor.Text8;

    const std::string project = trimmedProjectName(m.Text1);
    const std::string bitmaps = m.Text2 + "\\bitmaps\\";
    p.bitmap = openablePath(bitmaps + project + ".bmp");
    const std::string elevation = bitmaps + project + "_elev.bmp";
    const std::string terrain = m.Text2 + "\\terrain\\" + trimmedProjectName(s.terrain.Text1) + "\\terrain.bmp";
    p.elevationFiles = {openablePath(elevation), elevation, openablePath(terrain), terrain};
    return p;
}

ReadInResult readData(GeneratorState& state, ReadInWorkspace& workspace, Reporter& reporter, Clock& clock,
                      RandomSource& random) {
    const ReadInParameters p = readInParameters(state.settings);
    const ReadInResult r =
        readIn(p, state.store, state.lineTypes, workspace, standardReadInStages(p.autoCull), reporter, clock, random);
    if (r.sizeKnown) {
        state.settings.main.Text3 = formatNumberTrimmed(r.width);
        state.settings.main.Text4 = formatNumberTrimmed(r.height);
    }
    return r;
}

bool fillData(GeneratorState& state, const ReadInWorkspace& workspace, Reporter& reporter) {
    return polygonFill(state.store, state.lineTypes, workspace.current, reporter);
}

} // namespace varnock

namespace varnock {

void addReadInOperations(std::map<std::string, BatchOperation>& operations) {
    operations["read"] = [](GeneratorState& state, Reporter& reporter) {
        return readData(state, state.workspace, reporter, *state.clock, *state.random).succeeded();
    };
    operations["fill"] = [](GeneratorState& state, Reporter& reporter) {
        return fillData(state, state.workspace, reporter);
    };
}

} // namespace varnock
