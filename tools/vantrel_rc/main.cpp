#include "resource_script.h"

#include <exception>
#include <fstream>
#include <iostream>

// vantrel_rc IMAGE_FOLDER OUTPUT: writes the intelligence test's resource script to
// OUTPUT, its bitmaps and icon taken from IMAGE_FOLDER.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vantrel_rc IMAGE_FOLDER OUTPUT\n";
        return 2;
    }
    try {
        std::ofstream out(argv[2], std::ios::binary);
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        writeResourceScript(out, programResourceModule(), argv[1]);
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "vantrel_rc: " << error.what() << '\n';
        std::filesystem::remove(argv[2]);
        return 1;
    }
    return 0;
}
