// airport.exe FILE.apt: checks an object scenery file and prints what it would build. On the
// first error it prints FILE:LINE: message to standard error and exits 1.

#include "standins/airport/apt_checker.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: airport.exe FILE.apt\n";
        return 1;
    }
    const std::string file = argv[1];
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in || in.bad()) {
        std::cerr << file << ":0: cannot read the file\n";
        return 1;
    }
    const airport::CheckResult result = airport::checkApt(content.str());
    if (!result.scene) {
        std::cerr << file << ":" << result.line << ": " << result.message << "\n";
        return 1;
    }
    std::cout << file << "\n" << airport::describeScene(*result.scene);
    return 0;
}
