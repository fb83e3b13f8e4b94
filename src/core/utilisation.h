#pragma once
// The one rule every check judges a utilisation U = E_d / R_d by. A U a hair
// above 1 (rounding of the inputs, below UTILISATION_LIMIT) counts as 1: it
// prints as 1.000 and passes. From the limit on a check fails and its cell
// is marked red, so a printed 1.001 is never a pass. A NaN never passes (and,
// as before, is not counted "over" by the red marks either).

// How far above 1 a utilisation may lie and still count as 1 (exclusive).
inline constexpr double UTILISATION_TOLERANCE = 0.001;
// The smallest utilisation that fails.
inline constexpr double UTILISATION_LIMIT = 1.0 + UTILISATION_TOLERANCE;

// u in (1, UTILISATION_LIMIT) becomes 1, any other u (a NaN too) stays.
constexpr double Utilisation_Round(double u) { return u > 1.0 && u < UTILISATION_LIMIT ? 1.0 : u; }
// True when u passes: at most 1 after the rounding above. A NaN fails.
constexpr bool Utilisation_Ok(double u) { return Utilisation_Round(u) <= 1.0; }
// True when u fails by its size: the red mark of a table cell. A NaN is not
// over; callers that print a NaN mark it themselves.
constexpr bool Utilisation_Over(double u) { return u >= UTILISATION_LIMIT; }
