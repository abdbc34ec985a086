#pragma once

// The caption panel lives with the shared widget helpers.
#include "data/forms/Painel.h"
