#pragma once
#include <string>

namespace vont {

// The survey's grid names of a line and station read from a cast header ("93", "27" give
// "93.3" and "26.7").
void NormaliseLineStation(std::string& line, std::string& station);

}  // namespace vont
