-- Shipped rows of What-If: field types, fields offered, the built-in field template and the
-- built-in events-guide template.

-- What-If field types, copied into every new study. Field numbers 9 and 10 carry "esco0409"
-- and "esco0408".
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0400', 'EstudoColuna', '0400', 'Número'),
    ('esco0401', 'EstudoColuna', '0401', 'Item / Atividade'),
    ('esco0402', 'EstudoColuna', '0402', 'E se ...?'),
    ('esco0403', 'EstudoColuna', '0403', 'Causas'),
    ('esco0404', 'EstudoColuna', '0404', 'Eventos / Conseqüências'),
    ('esco0405', 'EstudoColuna', '0405', 'Frequência'),
    ('esco0406', 'EstudoColuna', '0406', 'Severidade'),
    ('esco0407', 'EstudoColuna', '0407', 'Risco'),
    ('esco0408', 'EstudoColuna', '0408', 'Recomendações'),
    ('esco0409', 'EstudoColuna', '0409', 'Salvaguardas'),
    ('esco0410', 'EstudoColuna', '0410', 'Responsável'),
    ('esco0411', 'EstudoColuna', '0411', 'Situação'),
    ('esco0412', 'EstudoColuna', '0412', 'Campo do Usuário');

-- What-If fields offered by the field-template editor, in their order; the number, the
-- question and the events are fixed.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0006esco0400', 'mtdo0006', 'esco0400', 1, 1),
    ('mtdo0006esco0401', 'mtdo0006', 'esco0401', 0, 2),
    ('mtdo0006esco0402', 'mtdo0006', 'esco0402', 1, 3),
    ('mtdo0006esco0403', 'mtdo0006', 'esco0403', 0, 4),
    ('mtdo0006esco0404', 'mtdo0006', 'esco0404', 1, 5),
    ('mtdo0006esco0405', 'mtdo0006', 'esco0405', 0, 6),
    ('mtdo0006esco0406', 'mtdo0006', 'esco0406', 0, 7),
    ('mtdo0006esco0407', 'mtdo0006', 'esco0407', 0, 8),
    ('mtdo0006esco0409', 'mtdo0006', 'esco0409', 0, 9),
    ('mtdo0006esco0408', 'mtdo0006', 'esco0408', 0, 10),
    ('mtdo0006esco0410', 'mtdo0006', 'esco0410', 0, 11),
    ('mtdo0006esco0411', 'mtdo0006', 'esco0411', 0, 12),
    ('mtdo0006esco0412', 'mtdo0006', 'esco0412', 0, 13);

-- Built-in What-If field template: the usual worksheet (the fixed fields, the item, the
-- safeguards and the recommendations) and the two results-only follow-up fields, last, are
-- ticked; the others are offered unticked.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000600', 'mtdo0006', '00', 'Padrão WHAT-IF', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000600esco040001', 'mtdo000600', 'esco0400', '01', 'Nº', 1),
    ('mtdo000600esco040102', 'mtdo000600', 'esco0401', '02', 'Item / Atividade', 1),
    ('mtdo000600esco040203', 'mtdo000600', 'esco0402', '03', 'E se ...?', 1),
    ('mtdo000600esco040304', 'mtdo000600', 'esco0403', '04', 'Causas', 0),
    ('mtdo000600esco040405', 'mtdo000600', 'esco0404', '05', 'Eventos / Conseqüências', 1),
    ('mtdo000600esco040506', 'mtdo000600', 'esco0405', '06', 'Frequência', 0),
    ('mtdo000600esco040607', 'mtdo000600', 'esco0406', '07', 'Severidade', 0),
    ('mtdo000600esco040708', 'mtdo000600', 'esco0407', '08', 'Risco', 0),
    ('mtdo000600esco040909', 'mtdo000600', 'esco0409', '09', 'Salvaguardas', 1),
    ('mtdo000600esco040810', 'mtdo000600', 'esco0408', '10', 'Recomendações', 1),
    ('mtdo000600esco041011', 'mtdo000600', 'esco0410', '11', 'Responsável', 1),
    ('mtdo000600esco041112', 'mtdo000600', 'esco0411', '12', 'Situação', 1);

-- Built-in What-If events-guide template, "degu0040" the events and consequences.
INSERT INTO GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, gute_descri, gute_padrao)
VALUES ('mtdo000600', 'mtdo0006', '00', 'Padrão WHAT-IF', 1);
INSERT INTO DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, degu_gute_fkey, degu_descri) VALUES
    ('degu0040mtdo0006000001', 'degu0040', '0001', 'mtdo000600', 'E se a bomba parar?'),
    ('degu0040mtdo0006000002', 'degu0040', '0002', 'mtdo000600', 'E se faltar energia elétrica?'),
    ('degu0040mtdo0006000003', 'degu0040', '0003', 'mtdo000600', 'E se a válvula falhar fechada?'),
    ('degu0040mtdo0006000004', 'degu0040', '0004', 'mtdo000600', 'E se o operador abrir a válvula errada?'),
    ('degu0040mtdo0006000005', 'degu0040', '0005', 'mtdo000600', 'E se faltar ar de instrumentos?'),
    ('degu0040mtdo0006000006', 'degu0040', '0006', 'mtdo000600', 'E se houver vazamento na linha?');
