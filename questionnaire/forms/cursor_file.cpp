#include "forms/cursor_file.h"

namespace forms {

namespace {

// The file opens with a 6-byte header (reserved 0, type 2 for cursors, image count),
// followed by 16-byte entries whose bytes 4 to 7 hold the hot spot's x and y.
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;
constexpr int CursorType = 2;

int word(const QByteArray& data, int offset)
{
    return quint8(data[offset]) | quint8(data[offset + 1]) << 8;
}

} // namespace

std::optional<QPoint> cursorHotSpot(const QByteArray& file)
{
    if (file.size() < HeaderSize + EntrySize)
        return std::nullopt;
    if (word(file, 0) != 0 || word(file, 2) != CursorType || word(file, 4) < 1)
        return std::nullopt;
    return QPoint(word(file, HeaderSize + 4), word(file, HeaderSize + 6));
}

} // namespace forms
