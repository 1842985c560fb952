#include "forms/text_file.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>

namespace forms {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;

} // namespace

struct TextFile::Reader {
    QFile file;
    QByteArray chunk;
    qsizetype position = 0;
    bool exhausted = false;
    QStringDecoder decoder{"windows-1251"};

    explicit Reader(const std::string& name) : file(QString::fromStdString(name)) {}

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
            throw FileError("cannot read " + file.fileName().toStdString());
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
    if (!m_reader->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError("cannot open " + name + ": " + m_reader->file.errorString().toStdString());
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
