#include "generator/shell/settings_table.h"

#include "generator/shell/settings_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace varnock {
namespace {

// Every line of the file belongs to at most one field, and every control of a form to one field:
// two settings on one line would leave the later one's value in both after a load, and two fields
// behind one control name would let a test or script find the wrong box.
TEST(SettingsTables, GiveEachLineAndEachControlOneField) {
    ProjectSettings settings;
    std::map<int, const void*> lineOwners;
    forEachSettingsTable([&](const auto& table) {
        auto& panel = settings.*table.panel;
        std::map<std::string_view, const void*> controlOwners;
        for (const auto& setting : table.settings) {
            const void* field =
                std::visit([&](const auto& get) -> const void* { return &get(panel); }, setting.field);
            if (setting.line != 0) {
                EXPECT_GE(setting.line, 1);
                EXPECT_LE(setting.line, kSettingsLines);
                const auto [owner, fresh] = lineOwners.emplace(setting.line, field);
                EXPECT_TRUE(fresh) << "line " << setting.line << " claimed twice";
            }
            if (setting.label.control.empty())
                continue;
            EXPECT_FALSE(setting.label.caption.empty()) << table.form << "." << setting.label.control;
            const auto [owner, fresh] = controlOwners.emplace(setting.label.control, field);
            EXPECT_EQ(owner->second, field)
                << table.form << "." << setting.label.control << " names two fields";
        }
    });
    for (int line : {9, 22, 28, 47, 122, 123, 125, 127})
        EXPECT_FALSE(lineOwners.count(line)) << "line " << line << " is not a setting's";
}

TEST(SettingsTables, FindTheSettingOfAField) {
    ProjectSettings s;
    EXPECT_EQ(mainPanelSettings().of(s.main, s.main.centreLatitude).label.control, "Text19");
    EXPECT_EQ(editorSettings().of(s.editor, s.editor.outputBitmap).label.control, "Text19");
    EXPECT_EQ(lod8Settings().of(s.lod8, s.lod8.squares[10]).label.control, "Check12");
    EXPECT_EQ(toolsSettings().of(s.tools, s.tools.secondParameters[0]).line, 159);
    EXPECT_EQ(terrainSettings().of(s.terrain, s.terrain.boxes[4]).label.caption, "LATITUDE");
    const int unlisted = 0;
    EXPECT_THROW(mainPanelSettings().of(s.main, unlisted), std::logic_error);
}

} // namespace
} // namespace varnock
