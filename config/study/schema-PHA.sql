-- PHA studies: the study's factors and the mark each sector gives each of them.
CREATE TABLE Fatores (
    fato_Pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    fato_Descri TEXT COLLATE NOCASE
);

-- A sector's marks go with the sector (sector deletion relies on it) and with their factor.
CREATE TABLE SetorFatores (
    Sefa_Pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    Sefa_Seto_Fkey TEXT COLLATE NOCASE
                   REFERENCES setor (seto_pkey) ON DELETE CASCADE,
    Sefa_Fato_Fkey TEXT COLLATE NOCASE
                   REFERENCES Fatores (fato_Pkey) ON DELETE CASCADE,
    Sefa_Checked   BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX setorfatores_seto ON SetorFatores (Sefa_Seto_Fkey, Sefa_Fato_Fkey);
CREATE INDEX setorfatores_fato ON SetorFatores (Sefa_Fato_Fkey);
