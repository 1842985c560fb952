#pragma once

#include <memory>
#include <string>

namespace forms {

class PictureData;

// A bitmap, icon or mouse pointer image, as forms hold them in Picture, Icon and
// MouseIcon. A default Picture holds nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureData> data);

    bool isNull() const;
    const PictureData* data() const;

private:
    std::shared_ptr<const PictureData> m_data;
};

// The picture embedded with the program under the given file name ("title.bmp",
// "eye.ico", "hand.cur"); a name that is not embedded gives an empty Picture.
Picture LoadResPicture(const std::string& name);

} // namespace forms
