// The player save file ("Save/PlayerSave.txt"): read, written back, read again.

#include "content/saves/PlayerSaveData.h"
#include "fuzz/content/saves/SaveRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    save_fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    save_fuzz::RoundTrip<PlayerSaveData>(data, size);
    return 0;
}
