/*
 * Loops over partial writes, treating a result of zero as failure so that it cannot spin.
 */
#include "WriteAll.h"

namespace zr {

bool WriteAll(QIODevice& device, const char* data, qint64 size) {
    for (qint64 done = 0; done < size;) {
        const qint64 written = device.write(data + done, size - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace zr
