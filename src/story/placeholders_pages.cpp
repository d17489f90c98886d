// Stand-ins for the pages whose own code is not in yet; each goes away when its page lands.
#include "story/pages_pending.h"

