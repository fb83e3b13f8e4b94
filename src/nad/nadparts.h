#pragma once
// The parameter blocks of the Eurocode parts that a set carries besides
// EN 1993.

#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"
