/*
 * Reads one corner with a bounds check: of 4 corners, 0 to 3 can be read, while -1 and 4 throw.
 */
#include "city/movement/agent_path.h"

#include "foundation/errors.h"

namespace Fennowick
{

Vector3 AgentPath::operator[](int index) const
{
    if (index < 0 || index >= Length())
        throw IndexOutOfRangeError(fmt::format("Index:{} is equal or greater than length {}", index, Length()));
    return corners[index];
}

}
