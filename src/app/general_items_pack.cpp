#include "app/general_items_pack.h"

// Until the general-items model lands the texts are carried as they are.
void PackGeneralItems(Project&) {}
void UnpackGeneralItems(Project&) {}
