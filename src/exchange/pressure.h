#pragma once

namespace vont {

// Sea pressure (dbar) at a depth below the sea surface (metres, positive down) at a latitude
// (degrees), for a bottle whose CTD recorded no pressure.
//
// The form is TEOS-10's p_from_z with no dynamic height: the pressure at which the specific
// enthalpy of standard seawater (SA 35.16504 g/kg, 0 degrees C) equals the geopotential
// g(lat) (z - gamma z^2 / 2) of the depth, with TEOS-10's gravity g(lat) and gamma. The
// enthalpy is the integral of the specific volume over pressure, here from the UNESCO 1983
// equation of state (Fofonoff and Millard) at practical salinity 35 and 0 degrees C.
// Within 0.2 dbar of the TEOS-10 library from 0 to 6000 m at every latitude.
double PressureFromDepth(double depthMetres, double latitudeDegrees);

}  // namespace vont
