// CardKit.cpp — the card kit stand-in is header-only; this unit gives the library its object.
#include "sdk/cards/CardKit.h"
