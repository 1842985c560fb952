#include "forms/text_file.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

// Opens a regular file, following symbolic links, and nothing else. A FIFO, a device or
// a socket is refused before any read: opening a FIFO for reading would wait for a
// writer that never comes. The non-blocking open makes that refusal itself immediate,
// and blocking reads are restored once the file is known to be regular.
int openRegularFile(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw FileError("cannot open " + name + ": " + std::strerror(errno));
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
    if (!regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd);
        throw FileError("cannot open " + name + ": not a regular file");
    }
    return fd;
}

} // namespace

struct TextFile::Reader {
    std::string name;
    QFile file;
    QByteArray chunk;
    qsizetype position = 0;
    bool exhausted = false;
    QStringDecoder decoder{"windows-1251"};

    explicit Reader(std::string fileName) : name(std::move(fileName)) {}

    // Makes sure that an unread byte is in the chunk, unless the file is at its end. The
    // end is where reading gives nothing, not where the reported size says: files such
    // as those under /proc report none.
    bool fill()
    {
        if (position < chunk.size())
            return true;
        if (exhausted)
            return false;
        chunk.resize(ChunkSize);
        const qint64 count = file.read(chunk.data(), ChunkSize);
        if (count < 0)
            throw FileError("cannot read " + name);
        chunk.resize(count);
        position = 0;
        exhausted = count == 0;
        return count > 0;
    }

    QByteArray line()
    {
        QByteArray bytes;
        while (fill()) {
            const char* start = chunk.constData() + position;
            const qsizetype available = chunk.size() - position;
            const auto* cr = static_cast<const char*>(std::memchr(start, '\r', std::size_t(available)));
            if (!cr) {
                bytes.append(start, available);
                position = chunk.size();
                continue;
            }
            bytes.append(start, cr - start);
            position += cr - start + 1;
            if (fill() && chunk[position] == '\n')
                ++position;
            break;
        }
        return bytes;
    }
};

TextFile::TextFile(const std::string& name) : m_reader(std::make_unique<Reader>(name))
{
    if (!m_reader->decoder.isValid())
        throw FileError("the Windows-1251 code page is not available");
    const int fd = openRegularFile(name);
    if (!m_reader->file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError("cannot open " + name + ": " + m_reader->file.errorString().toStdString());
    }
}

TextFile::~TextFile() = default;

bool TextFile::eof()
{
    return !m_reader->fill();
}

std::string TextFile::lineInput()
{
    if (eof())
        throw FileError("input past end of file");
    return QString(m_reader->decoder.decode(m_reader->line())).toStdString();
}

void TextFile::close()
{
    m_reader->file.close();
}

} // namespace forms
