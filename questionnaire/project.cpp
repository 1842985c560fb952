#include "project.h"

const forms::Project kvironProject{"Квирон", "1.00"};

forms::StdFont bookmanOldStyle(double size, bool italic)
{
    return forms::StdFont{"Bookman Old Style", size, 600, italic, forms::RUSSIAN_CHARSET};
}
