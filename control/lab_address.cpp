#include "lab_address.h"

#include "address_query.h"

namespace korvane::control {

bool LabShown(std::string_view query) {
  for (const QueryPair& pair : QueryPairs(query)) {
    if (pair.name == "lab")
      return pair.value != "0";
  }
  return true;
}

}  // namespace korvane::control
