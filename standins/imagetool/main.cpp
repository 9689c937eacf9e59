// imagetool.exe [-nomip] [-bmp] [-nogui] [-batch] FOLDER: checks the folder's 8-bit BMP textures
// and reports, one line each, what it would convert; nothing is written. A texture that could not
// be converted goes to standard error and makes the exit status 1, and so does a folder that
// cannot be read or holds no BMP file at all.

#include "standins/imagetool/texture_check.h"
#include "standins/tmf/tool_error.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        const tmf::ImagetoolOptions options = tmf::parseImagetoolArguments({argv + 1, argv + argc});
        const auto findings = tmf::checkTextureFolder(options.folder);
        int convertible = 0;
        for (const tmf::TextureFinding& f : findings) {
            if (f.convertible) {
                ++convertible;
                std::cout << f.name << ": " << f.text << ": would convert"
                          << (options.mipmaps ? "" : " without mip maps") << "\n";
            } else {
                std::cerr << f.name << ": not converted: " << f.text << "\n";
            }
        }
        std::cout << "imagetool.exe: " << convertible << " of " << findings.size() << " BMP textures in "
                  << options.folder.string() << " would be converted\n";
        if (findings.empty())
            std::cerr << options.folder.string() << ": no BMP textures to convert\n";
        return findings.empty() || convertible != static_cast<int>(findings.size()) ? 1 : 0;
    } catch (const tmf::ToolError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
