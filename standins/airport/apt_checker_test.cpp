/*
 * Tests the value matcher on its own and the .apt checker from end to end. kGood is a whole file
 * laid out the way the generator writes it, with fixed line numbers. Each failure case is a copy
 * of it damaged by replaced(). The checker tests pin both the reported line and a piece of the
 * message, so they hold the checker to stopping at the first error and to reporting it at the
 * right place.
 */
#include "standins/airport/apt_checker.h"

#include "standins/airport/apt_value.h"

#include <gtest/gtest.h>

namespace airport {
namespace {

// An .apt file as the generator writes it: header sections, one library object, one building.
// Line numbers: GENERAL 2, REFERENCE 13, SCENE 17, POLY3D 1 at 25, BATIMENT 1 at 45.
const std::string kGood =
    "\r\nGENERAL\r\n-FILEFORMAT = 260125\r\n-ECHELLE = 0.5\r\n-AUTEUR = \r\n"
    "-COMPATIBLE =\r\n-RANGE = 50 KM\r\n-COMMENT1 = Created by Varnock\r\n-BITMAPFILE =\r\n"
    "-BGLDIRECTORY = c:\\fs\\scenery\r\n-BITMAPSCALE = 0 0 0 0 0\r\n\r\n"
    "REFERENCE\r\n-LATITUDE = N 51 d 30 m 0 s\r\n-LONGITUDE = W 1 d 15 m 0 s\r\n\r\n"
    "SCENE\r\n-NOM = Daridar_mesh\r\n-ALTITUDE = 0 M\r\n-CORMAG = 0\r\n-PAYSAGE = NO 5 2.5\r\n"
    "-COMMENT = \r\n-OLDSCENERY = 0\r\n\r\n"
    "POLY3D 1\r\n-POSX = -12.5\r\n-POSY =  1852.22\r\n-TYPE = @c:\\airport\\api\\X.API\r\n"
    "-LONGUEUR = 100\r\n-LARGEUR = 100\r\n-HAUTEUR = 0 M 0 M\r\n-TAILLE = 1.5\r\n"
    "-ORIENTATION = 270\r\n-COULEUR = 0 2 0 1\r\n-STDPARAMS = 0 1\r\n-STDPARAMS = 1-2\r\n"
    "-STDPARAMS = 2 3\r\n-STDPARAMS = 3 4\r\n-RANGE = 8 KM\r\n-ALTITUDE = 0 M AGL\r\n"
    "-DETAIL = 4\r\n-COMMENT = 165\r\n-PARAM = -5 6-5 6\r\n\r\n"
    "BATIMENT 1\r\n-POSX =  1.5E-05\r\n-POSY = .5\r\n-LONGUEUR =  150\r\n-LARGEUR =  200\r\n"
    "-HAUTEUR =  15\r\n-TYPE = 00000\r\n-ORIENTATION = 90\r\n-ALTITUDE 0 MAGL 0 MAGL\r\n"
    "-ALTITUDE = 0 M AGL\r\n-DETAIL = 4\r\n-COMMENT = 165\r\n-ADVTYPE = 0\r\n"
    "-ADVLEVEL1 =  60 2 256 256 256\r\n-ADVLEVEL2 =  60-2 256 256 256\r\n"
    "-ADVLEVEL3 =  60 3 256 256 256\r\n-ADVOTHER = 0 0 0\r\n-ADVROOF = 0  8 256 256 256\r\n"
    "-ADVOTHER = 0 0 0\r\n\r\n";

// Swaps only the first occurrence of `what`. If it is missing, the test fails and the text comes
// back unchanged, so a stale pattern cannot quietly test the good file instead.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// "0-3" splits at the minus sign into 0 and -3. The exponent in "1.5E-05" is read by the number
// parser, so its minus sign does not split it. ".5" counts as a number although it has no leading
// digit, and "N|S" accepts either letter.
TEST(AptValue, NumbersFollowEachOtherWhenTheNextIsNegative) {
    const struct {
        const char* value;
        const char* pattern;
        std::vector<double> numbers;
    } cases[] = {
        {"0-3", "# #", {0, -3}},
        {" -5 6-5 6", "# # # #", {-5, 6, -5, 6}},
        {"1.5E-05", "#", {1.5e-05}},
        {".5 KM", "# KM", {0.5}},
        {"S 33 d 52 m 30 s", "N|S # d # m # s", {33, 52, 30}},
    };
    for (const auto& c : cases) {
        const Match m = matchValue(c.value, c.pattern);
        EXPECT_EQ(m.error, "") << c.value;
        EXPECT_EQ(m.numbers, c.numbers) << c.value;
    }
    // Each bad value fails in a different way. "12x" becomes one word because the number is not
    // followed by a blank or a sign. In "1 2", a number stands where KM belongs. "" runs out of
    // tokens. "KM 1" has a word where a number is wanted.
    for (const char* bad : {"12x", "1 2", "", "KM 1"})
        EXPECT_NE(matchValue(bad, "# KM").error, "") << bad;
}

// "N 51 d 30 m 0 s" gives 51.5 and "W 1 d 15 m" gives -1.25, since west is negative. The tree's
// latitude adds 1852.22 / 60 / 926.11 ≈ 0.0333333 degrees.
TEST(AptChecker, AcceptsTheGeneratorsLayoutAndPlacesItsObjects) {
    const CheckResult r = checkApt(kGood);
    ASSERT_TRUE(r.scene) << r.line << ": " << r.message;
    EXPECT_EQ(r.scene->referenceLatitude, 51.5);
    EXPECT_EQ(r.scene->referenceLongitude, -1.25);
    ASSERT_EQ(r.scene->items.size(), 2u);
    const SceneItem& tree = r.scene->items[0];
    EXPECT_EQ(tree.line, 25);
    EXPECT_EQ(tree.type, "@c:\\airport\\api\\X.API");
    EXPECT_NEAR(itemLatitude(*r.scene, tree), 51.5 + 1852.22 / 60 / 926.11, 1e-12);
    EXPECT_EQ(r.scene->items[1].kind, SceneItem::Kind::Building);
    EXPECT_EQ(r.scene->items[1].width, 200);
    const std::string described = describeScene(*r.scene);
    // The longitude moves by -12.5 / 60 / 927 / cos(51.5°) ≈ -0.000361 degrees, so -1.25 prints as
    // -1.2503610 at seven decimals.
    EXPECT_NE(described.find("POLY3D 1: @c:\\airport\\api\\X.API at 51.5333333, -1.2503610"),
              std::string::npos)
        << described;
    EXPECT_NE(described.find("Would build 1 library objects and 1 buildings."), std::string::npos);
}

TEST(AptChecker, RefusesADamagedFileAtItsFirstError) {
    const struct {
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"", 1, "the file ends before"},
        {replaced(kGood, "\r\nGENERAL\r\n", "\r\n-ECHELLE = 1\r\n"), 2, "a key before the first section"},
        {replaced(kGood, "SCENE\r\n", "SCENERY\r\n"), 17, "unknown section 'SCENERY'"},
        {replaced(kGood, "POLY3D 1\r\n", "POLY3D 2\r\n"), 25, "out of order"},
        {replaced(kGood, "-POSX = -12.5", "-POSX = west"), 26, "POSX: expected a number, not 'west'"},
        {replaced(kGood, "-TAILLE = 1.5", "-TAILE = 1.5"), 32, "unknown key 'TAILE' in POLY3D"},
        {replaced(kGood, "-POSY =  1852.22\r\n", ""), 25, "POLY3D lacks 'POSY'"},
        {replaced(kGood, "-STDPARAMS = 1-2", "-STDPARAMS = 2-2"), 36, "numbered 0, 1, 2, 3"},
        {replaced(kGood, "-DETAIL = 4\r\n-COMMENT = 165\r\n-PARAM", "-DETAIL = 4\r\n-DETAIL = 4\r\n-PARAM"),
         42, "'DETAIL' given more often"},
        {replaced(kGood, "N 51 d 30 m", "N 51 d 61 m"), 14, "whole minutes below 60"},
        {replaced(kGood, "W 1 d 15", "Q 1 d 15"), 15, "expected 'E|W', not 'Q'"},
        {replaced(kGood, "-TYPE = @c:", "-TYPE = c:"), 28, "TYPE names a library object"},
        {replaced(kGood, "-ALTITUDE 0 MAGL 0 MAGL", "-ALTITUDE 0 MAGL"), 53, "expected a number after"},
        {replaced(kGood, "-RANGE = 50 KM", "-RANGE 50 KM"), 7, "a key line reads '-KEY = value'"},
        {replaced(kGood, "\r\nREFERENCE", "\r\nSCENE"), 13, "SCENE out of place"},
    };
    // A failed check must leave scene empty, and the message only has to contain the expected
    // text.
    for (const auto& c : cases) {
        const CheckResult r = checkApt(c.text);
        EXPECT_FALSE(r.scene) << c.message;
        EXPECT_EQ(r.line, c.line) << c.message << ": " << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

} // namespace
} // namespace airport
