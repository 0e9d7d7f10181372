/*
 * Registers SharedViewService through REGISTER_VIEW; its panels are set up in the header.
 */
#include "app/shared_view_service.h"

namespace dicehaven {

REGISTER_VIEW(SharedViewService);

}  // namespace dicehaven
