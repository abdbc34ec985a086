-- PHA model file: whether a click in a hazard or event cell opens the sector's factors
-- ("1" yes); the creation wizard writes the user's choice.
INSERT INTO Setting (sett_pkey, sett_descri, sett_value)
VALUES ('01', 'ExibirFatoresAutomatico', '0');
