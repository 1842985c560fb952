// The description-file reader against the file format's rules: a carriage return ends a
// line, and so does a carriage return with a line feed after it; a line feed alone is
// text; the line ends are dropped; a last line without an end is read; an empty file has
// no lines; every byte is one Windows-1251 character, NUL and 0x98 included.
//
// Input: the first byte chooses where the rest lies. With its high bit set, the rest is
// put just past a 64 KiB filler, so that it straddles the boundary between the reader's
// first and second read (a CR LF there is split between two reads); otherwise the rest
// is the whole file.

#include "windows_1251.h"

#include "forms/text_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t ReadSize = 64 * 1024;

std::vector<std::string> expectedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        fuzz::appendUtf8(line, fuzz::windows1251(byte));
        open = true;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> readLines(const std::string& path)
{
    forms::TextFile file(path);
    std::vector<std::string> lines;
    while (!file.eof())
        lines.push_back(file.lineInput());
    file.close();
    return lines;
}

const std::string& scratchFile()
{
    static const std::string path = [] {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
        std::string pattern = std::string(base) + "/description_reader_fuzz.XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0)
            std::abort();
        close(fd);
        return pattern;
    }();
    return path;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    close(fd);
}

void fail(std::size_t line, const std::string& expected, const std::string& read)
{
    std::fprintf(stderr, "line %zu: expected %zu bytes, read %zu bytes\n", line, expected.size(), read.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string bytes;
    if (data[0] & 0x80)
        bytes.assign(ReadSize - (data[0] & 0x3F), 'x');
    bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
    writeFile(scratchFile(), bytes);

    const std::vector<std::string> expected = expectedLines(bytes);
    const std::vector<std::string> read = readLines(scratchFile());
    for (std::size_t i = 0; i < expected.size() && i < read.size(); ++i)
        if (expected[i] != read[i])
            fail(i + 1, expected[i], read[i]);
    if (expected.size() != read.size()) {
        std::fprintf(stderr, "expected %zu lines, read %zu\n", expected.size(), read.size());
        std::abort();
    }
    return 0;
}
