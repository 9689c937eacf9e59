/*
 * Tests that typed Windows-style settings paths map to files of this machine, using a small tree
 * built in a temporary folder. The tree's names differ in letter case from the typed paths, and
 * ScopedEnv sets HOME and the VARNOCK_DRIVE_ variables only for the scope of a test. Tests that
 * change the current folder rely on TearDown to put it back, because relative paths resolve
 * against it.
 */
#include "generator/model/native_path.h"
#include "generator/model/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace varnock {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
public:
    // The old value is read before set() so that the destructor can restore it; a variable that
    // was not set is remembered as nullopt and unset again.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }

private:
    void set(const std::optional<std::string>& value) {
        if (value)
            setenv(name_, value->c_str(), 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

class NativePath : public testing::Test {
protected:
    // The tree mixes letter case (Varnock, Sub, Name.BMP, _LWM.bgl), so lower-case typed paths
    // resolve only through the case-ignoring lookup.
    void SetUp() override {
        fs::create_directories(root_ / "Varnock" / "settings");
        fs::create_directories(root_ / "Varnock" / "bitmaps" / "Sub");
        touch(root_ / "Varnock" / "settings" / "Varnock.ini");
        touch(root_ / "Varnock" / "bitmaps" / "Sub" / "Name.BMP");
        touch(root_ / "Varnock" / "_LWM.bgl");
        // Saved so that TearDown can restore it, because several tests change the current folder.
        oldCwd_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(oldCwd_);
    }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }

    test::TempFolder folder_;
    // folder_ is declared above root_ and so is constructed first; root_ reads its path during
    // construction.
    const fs::path root_ = folder_.path();
    fs::path oldCwd_;
};

TEST_F(NativePath, DriveMapsToItsVariableAndCaseIsMatchedLikeWindows) {
    ScopedEnv drive("VARNOCK_DRIVE_C", root_.string());
    struct Case {
        const char* typed;
        fs::path expected;
    };
    const Case cases[] = {
        {"c:\\varnock", root_ / "Varnock"},
        {"C:\\VARNOCK\\settings\\varnock.ini", root_ / "Varnock" / "settings" / "Varnock.ini"},
        {"c:\\varnock\\_lwm.bgl", root_ / "Varnock" / "_LWM.bgl"},
        {"c:\\varnock\\bitmaps\\sub\\name.bmp", root_ / "Varnock" / "bitmaps" / "Sub" / "Name.BMP"},
        {"c:/varnock//bitmaps\\.\\sub\\", root_ / "Varnock" / "bitmaps" / "Sub"},
        // Missing names keep their typed form, also below a missing folder.
        {"c:\\varnock\\new_VTP.asm", root_ / "Varnock" / "new_VTP.asm"},
        {"c:\\varnock\\Maps\\p_n8x.map", root_ / "Varnock" / "Maps" / "p_n8x.map"},
        {"c:", root_},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nativePath(c.typed), c.expected) << c.typed;
}

TEST_F(NativePath, ExactNameWinsOverCaseVariants) {
    touch(root_ / "Varnock" / "_lwm.bgl");
    ScopedEnv drive("VARNOCK_DRIVE_D", root_.string());
    EXPECT_EQ(nativePath("d:\\Varnock\\_lwm.bgl"), root_ / "Varnock" / "_lwm.bgl");
    // Both _lwm.bgl and _LWM.bgl exist now, and "_LWM" sorts before "_lwm" because 'L' (0x4C)
    // comes before 'l' (0x6C); that order decides the case below.
    EXPECT_EQ(nativePath("d:\\Varnock\\_LWM.bgl"), root_ / "Varnock" / "_LWM.bgl");
    // Neither spelling exists: the first variant in byte order.
    EXPECT_EQ(nativePath("d:\\Varnock\\_Lwm.bgl"), root_ / "Varnock" / "_LWM.bgl");
}

TEST_F(NativePath, RelativePathsStayRelativeToTheCurrentFolder) {
    // The results stay relative: the expected paths are compared without the current folder in
    // front.
    fs::current_path(root_ / "Varnock");
    EXPECT_EQ(nativePath("settings\\VARNOCK.INI"), fs::path("settings") / "Varnock.ini");
    EXPECT_EQ(nativePath("BITMAPS\\sub\\name.bmp"), fs::path("bitmaps") / "Sub" / "Name.BMP");
    EXPECT_EQ(nativePath("..\\varnock\\_lwm.bgl"), fs::path("..") / "Varnock" / "_LWM.bgl");
    EXPECT_EQ(nativePath("settings\\P.ini"), fs::path("settings") / "P.ini");
    EXPECT_EQ(nativePath(""), fs::path());
}

TEST_F(NativePath, AbsolutePathsOfThisMachineStayAbsolute) {
    // root_ exists as spelled, so only the two components below it differ in case and are looked
    // up.
    const fs::path typed = root_ / "varnock" / "SETTINGS";
    EXPECT_EQ(nativePath(typed.string()), root_ / "Varnock" / "settings");
}

TEST_F(NativePath, DriveFolderDefaultsUnderHome) {
    ScopedEnv home("HOME", root_.string());
    // An unset variable and an empty one both fall back to the folder under HOME, with the drive
    // letter in lower case ('E' gives "e").
    ScopedEnv unset("VARNOCK_DRIVE_E", std::nullopt);
    ScopedEnv empty("VARNOCK_DRIVE_F", std::string());
    EXPECT_EQ(driveFolder('E'), root_ / ".varnock" / "drives" / "e");
    EXPECT_EQ(driveFolder('f'), root_ / ".varnock" / "drives" / "f");
    EXPECT_EQ(nativePath("e:\\varnock\\x.ini"), root_ / ".varnock" / "drives" / "e" / "varnock" / "x.ini");

    // This is destroyed before the ScopedEnv for VARNOCK_DRIVE_E above, so that one still restores
    // the value the variable had before the test.
    ScopedEnv set("VARNOCK_DRIVE_E", (root_ / "Varnock").string());
    EXPECT_EQ(driveFolder('e'), root_ / "Varnock");
    EXPECT_EQ(nativePath("E:\\Settings\\varnock.INI"), root_ / "Varnock" / "settings" / "Varnock.ini");
}

TEST_F(NativePath, MessagesNameBothFormsAndFoldersGoBackToTheirDrive) {
    ScopedEnv home("HOME", root_.string()); // no default drive folders
    ScopedEnv drive("VARNOCK_DRIVE_C", (root_ / "Varnock").string());
    // The relative entry is described with the current folder in front, and P.ini, which does not
    // exist, keeps its typed name.
    fs::current_path(root_ / "Varnock");
    const struct {
        std::string typed;
        std::string described;
    } messages[] = {
        {"c:\\SETTINGS\\varnock.ini", "c:\\SETTINGS\\varnock.ini -> " + (root_ / "Varnock/settings/Varnock.ini").string()},
        {"settings\\P.ini", "settings\\P.ini -> " + (fs::current_path() / "settings/P.ini").string()},
        {(root_ / "Varnock/_LWM.bgl").string(), (root_ / "Varnock/_LWM.bgl").string()},
    };
    for (const auto& m : messages)
        EXPECT_EQ(describedPath(m.typed), m.described) << m.typed;

    // Folders outside every drive come back as their resolved absolute path, so the expected forms
    // use the canonical root.
    const fs::path real = fs::weakly_canonical(root_);
    const struct {
        fs::path folder;
        std::string form;
    } folders[] = {
        {root_ / "Varnock/bitmaps/Sub", "c:\\bitmaps\\Sub"},
        {root_ / "Varnock", "c:\\"},
        {root_ / "Varnock/../Varnock/bitmaps", "c:\\bitmaps"},
        {root_ / "VarnockOther", (real / "VarnockOther").string()}, // a name that only starts alike
        {root_, real.string()},
    };
    for (const auto& f : folders) {
        EXPECT_EQ(windowsFormOf(f.folder), f.form) << f.folder;
        // Turning the form back through nativePath must reach the same folder; both sides are
        // canonicalized because an input may hold "..", as the third case does.
        EXPECT_EQ(fs::weakly_canonical(nativePath(windowsFormOf(f.folder))), fs::weakly_canonical(f.folder));
    }
}

} // namespace
} // namespace varnock
