// The record a later start sends over the instance channel.
#include "fuzz_input.h"
#include "platform/instance_channel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto record = DecodeInstanceRecord(InputBytes(data, size));
  if (record) FUZZ_CHECK(DecodeInstanceRecord(EncodeInstanceRecord(*record)) == record);
  return 0;
}
