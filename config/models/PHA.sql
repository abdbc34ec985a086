-- PHA: factor templates, the field types and fields PHA offers, its built-in field template
-- and its default factor template.

-- Factor templates; fate_Padrao marks a shipped default, which cannot be deleted. A template's
-- factors go with it.
CREATE TABLE Fatores_Template (
    fate_pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    fate_desc   TEXT COLLATE NOCASE,
    fate_Padrao BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Fatores (
    fato_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    fato_fate_fkey TEXT COLLATE NOCASE
                   REFERENCES Fatores_Template (fate_pkey) ON DELETE CASCADE,
    fato_Sequen    TEXT COLLATE NOCASE,
    fato_descri    TEXT COLLATE NOCASE
);
CREATE INDEX fatores_fate ON Fatores (fato_fate_fkey);

-- PHA field types, copied into every new study.
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0100', 'EstudoColuna', '0100', 'Número'),
    ('esco0101', 'EstudoColuna', '0101', 'Perigo / Evento Indesejável'),
    ('esco0102', 'EstudoColuna', '0102', 'Causas'),
    ('esco0103', 'EstudoColuna', '0103', 'Consequências'),
    ('esco0104', 'EstudoColuna', '0104', 'Modos de Detecção'),
    ('esco0105', 'EstudoColuna', '0105', 'Recomendações / Observações'),
    ('esco0106', 'EstudoColuna', '0106', 'Frequência'),
    ('esco0107', 'EstudoColuna', '0107', 'Severidade'),
    ('esco0108', 'EstudoColuna', '0108', 'Risco'),
    ('esco0109', 'EstudoColuna', '0109', 'Responsável'),
    ('esco0110', 'EstudoColuna', '0110', 'Situação'),
    ('esco0111', 'EstudoColuna', '0111', 'Campo do Usuário'),
    ('esco0112', 'EstudoColuna', '0112', 'Perigo'),
    ('esco0113', 'EstudoColuna', '0113', 'Evento Indesejável');

-- PHA fields offered by the field-template editor, in their order; the number, the causes and
-- the consequences are fixed; the combined hazard / event column or the separate pair is the
-- user's choice.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0003esco0100', 'mtdo0003', 'esco0100', 1, 1),
    ('mtdo0003esco0101', 'mtdo0003', 'esco0101', 0, 2),
    ('mtdo0003esco0112', 'mtdo0003', 'esco0112', 0, 3),
    ('mtdo0003esco0113', 'mtdo0003', 'esco0113', 0, 4),
    ('mtdo0003esco0102', 'mtdo0003', 'esco0102', 1, 5),
    ('mtdo0003esco0104', 'mtdo0003', 'esco0104', 0, 6),
    ('mtdo0003esco0103', 'mtdo0003', 'esco0103', 1, 7),
    ('mtdo0003esco0106', 'mtdo0003', 'esco0106', 0, 8),
    ('mtdo0003esco0107', 'mtdo0003', 'esco0107', 0, 9),
    ('mtdo0003esco0108', 'mtdo0003', 'esco0108', 0, 10),
    ('mtdo0003esco0105', 'mtdo0003', 'esco0105', 0, 11),
    ('mtdo0003esco0109', 'mtdo0003', 'esco0109', 0, 12),
    ('mtdo0003esco0110', 'mtdo0003', 'esco0110', 0, 13),
    ('mtdo0003esco0111', 'mtdo0003', 'esco0111', 0, 14);

-- Built-in PHA field template: the usual worksheet (the combined hazard / event column, the
-- causes, the detection, the consequences and the recommendations) and the follow-up pair of
-- the results sheet are ticked; the separate hazard and event columns and the risk fields are
-- offered unticked.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000300', 'mtdo0003', '00', 'Padrão PHA', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000300esco010001', 'mtdo000300', 'esco0100', '01', 'Nº', 1),
    ('mtdo000300esco010102', 'mtdo000300', 'esco0101', '02', 'Perigo / Evento Indesejável', 1),
    ('mtdo000300esco011203', 'mtdo000300', 'esco0112', '03', 'Perigo', 0),
    ('mtdo000300esco011304', 'mtdo000300', 'esco0113', '04', 'Evento Indesejável', 0),
    ('mtdo000300esco010205', 'mtdo000300', 'esco0102', '05', 'Causas', 1),
    ('mtdo000300esco010406', 'mtdo000300', 'esco0104', '06', 'Modos de Detecção', 1),
    ('mtdo000300esco010307', 'mtdo000300', 'esco0103', '07', 'Consequências', 1),
    ('mtdo000300esco010608', 'mtdo000300', 'esco0106', '08', 'Freq.', 0),
    ('mtdo000300esco010709', 'mtdo000300', 'esco0107', '09', 'Sev.', 0),
    ('mtdo000300esco010810', 'mtdo000300', 'esco0108', '10', 'Risco', 0),
    ('mtdo000300esco010511', 'mtdo000300', 'esco0105', '11', 'Recomendações / Observações', 1),
    ('mtdo000300esco010912', 'mtdo000300', 'esco0109', '12', 'Responsável', 1),
    ('mtdo000300esco011013', 'mtdo000300', 'esco0110', '13', 'Situação', 1);

-- Default factor template.
INSERT INTO Fatores_Template (fate_pkey, fate_desc, fate_Padrao) VALUES ('01', 'Padrão PHA', 1);
INSERT INTO Fatores (fato_pkey, fato_fate_fkey, fato_Sequen, fato_descri) VALUES
    ('0101', '01', '01', 'Fator humano'),
    ('0102', '01', '02', 'Manutenção'),
    ('0103', '01', '03', 'Operação'),
    ('0104', '01', '04', 'Projeto'),
    ('0105', '01', '05', 'Meio ambiente'),
    ('0106', '01', '06', 'Instrumentação e controle');
