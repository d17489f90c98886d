
#include "story/settings_files.h"
#include "support/game_state.h"

void SetDeveloperRecord(int accessCode, int record) {
    DeveloperAccessCode = accessCode;
    DeveloperAccessCodeSet = true;
    DeveloperRecordRead = true;
    DeveloperRecordValue = record;
}
