// Reading one member of a zip archive, stored or deflated.

#pragma once

#include "libs/vfs/zip_records.h"

namespace ovn::zip {

HandlePtr OpenMember(const std::shared_ptr<uio_Handle>& archive, Member& member);

} // namespace ovn::zip
