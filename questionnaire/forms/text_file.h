#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace forms {

// A file that cannot be opened or read, or a line read past its end.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sequential reading of a Windows-1251 text file, line by line. The name is taken
// relative to the process's current directory. A carriage return ends a line, and so
// does a carriage return with the line feed after it; a line feed on its own is part
// of the text. The end-of-line characters are dropped, a last line without one is read
// as well, and an empty file has no lines. Lines come back as UTF-8.
class TextFile {
public:
    // Opens the file for reading; throws FileError when it cannot.
    explicit TextFile(const std::string& name);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Both throw FileError when the file cannot be read.
    bool eof();
    std::string lineInput();

    void close();

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

} // namespace forms
