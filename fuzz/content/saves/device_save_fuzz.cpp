// The device save file ("Save/DeviceSave.txt"): read, written back, read again.

#include "content/saves/DeviceSaveData.h"
#include "fuzz/content/saves/SaveRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    save_fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    save_fuzz::RoundTrip<DeviceSaveData>(data, size);
    return 0;
}
