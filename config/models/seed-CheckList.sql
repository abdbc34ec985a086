-- Shipped rows of Check-List: field types, fields offered, the built-in field template and the
-- built-in conformity template.

-- Check-List field types, copied into every new study.
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0500', 'EstudoColuna', '0500', 'Número'),
    ('esco0501', 'EstudoColuna', '0501', 'Item de Verificação'),
    ('esco0502', 'EstudoColuna', '0502', 'Requisito'),
    ('esco0503', 'EstudoColuna', '0503', 'Referência'),
    ('esco0504', 'EstudoColuna', '0504', 'Conformidade'),
    ('esco0505', 'EstudoColuna', '0505', 'Recomendações'),
    ('esco0506', 'EstudoColuna', '0506', 'Observações'),
    ('esco0507', 'EstudoColuna', '0507', 'Responsável'),
    ('esco0508', 'EstudoColuna', '0508', 'Situação'),
    ('esco0509', 'EstudoColuna', '0509', 'Campo do Usuário');

-- Check-List fields offered by the field-template editor, in their order; only the number is
-- fixed, so a study of the number alone is refused by the wizard.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0007esco0500', 'mtdo0007', 'esco0500', 1, 1),
    ('mtdo0007esco0501', 'mtdo0007', 'esco0501', 0, 2),
    ('mtdo0007esco0502', 'mtdo0007', 'esco0502', 0, 3),
    ('mtdo0007esco0503', 'mtdo0007', 'esco0503', 0, 4),
    ('mtdo0007esco0504', 'mtdo0007', 'esco0504', 0, 5),
    ('mtdo0007esco0505', 'mtdo0007', 'esco0505', 0, 6),
    ('mtdo0007esco0506', 'mtdo0007', 'esco0506', 0, 7),
    ('mtdo0007esco0507', 'mtdo0007', 'esco0507', 0, 8),
    ('mtdo0007esco0508', 'mtdo0007', 'esco0508', 0, 9),
    ('mtdo0007esco0509', 'mtdo0007', 'esco0509', 0, 10);

-- Built-in Check-List field template: the usual list (the item checked, its reference, the
-- conformity and the recommendations) and the two results fields are ticked; the requirement
-- and the observations are offered unticked.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000700', 'mtdo0007', '00', 'Padrão CHECK-LIST', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000700esco050001', 'mtdo000700', 'esco0500', '01', 'Nº', 1),
    ('mtdo000700esco050102', 'mtdo000700', 'esco0501', '02', 'Item de Verificação', 1),
    ('mtdo000700esco050203', 'mtdo000700', 'esco0502', '03', 'Requisito', 0),
    ('mtdo000700esco050304', 'mtdo000700', 'esco0503', '04', 'Referência', 1),
    ('mtdo000700esco050405', 'mtdo000700', 'esco0504', '05', 'Conformidade', 1),
    ('mtdo000700esco050506', 'mtdo000700', 'esco0505', '06', 'Recomendações', 1),
    ('mtdo000700esco050607', 'mtdo000700', 'esco0506', '07', 'Observações', 0),
    ('mtdo000700esco050708', 'mtdo000700', 'esco0507', '08', 'Responsável', 1),
    ('mtdo000700esco050809', 'mtdo000700', 'esco0508', '09', 'Situação', 1);

-- Built-in conformity template.
INSERT INTO Conformidade_Template (cote_pkey, cote_desc, cote_padrao)
VALUES ('00', 'Padrão CHECK-LIST', 1);
INSERT INTO Conformidade (conf_pkey, conf_cote_fkey, conf_sequen, conf_value, conf_descri) VALUES
    ('0001', '00', '01', 'C', 'Conforme'),
    ('0002', '00', '02', 'NC', 'Não conforme'),
    ('0003', '00', '03', 'NA', 'Não aplicável');
