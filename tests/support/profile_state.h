// A profile's whole content as a value that tests compare and print.
#pragma once
#include <map>
#include <string>

#include "platform/storage/key_value_store.h"

namespace sk::test {

// Every key of a store with its kind and exact value ("int 5", "float 0x3dcccccd", "string abc").
using ProfileState = std::map<std::string, std::string>;
ProfileState StateOf(const KeyValueStore& store);

}  // namespace sk::test
