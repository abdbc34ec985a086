-- Check-List model file: whether the study uses the results sheet ("1" yes). Shipped
-- as "0", so the results columns get visible default widths when a study is created;
-- the creation wizard then writes the user's choice.
INSERT INTO Setting (sett_pkey, sett_descri, sett_value)
VALUES ('02', 'UtilizarResultados', '0');
