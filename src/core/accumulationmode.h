#pragma once

// Which count the odometer accumulates: today's, this month's or this year's.
enum class AccumulationMode { Dia = 0, Mes = 1, Ano = 2 };
