-- The fiscal-year database reduced to what every installation of the suite is
-- sure to have: the tables and columns the education module names, and nothing
-- of this project's own (no PK_ key columns where the module does not name
-- them, no HISTORICO, no key triggers, no indexes). The program must work on
-- it as on the full schema (schema.sql); the tests run the command line on
-- both.
--
-- Kept beyond plain columns, because the module relies on the database for
-- them: the generator GEN_TAB_TRANSP_WEB_ID that numbers new publications,
-- the key that LOG_DB assigns itself, and the procedures SET_CONTEXTO and
-- ADDLOG.
--
-- The database itself is created by the caller (dialect 3, default character
-- set WIN1252); this script only defines its objects. Every statement ends
-- with ';' except procedure and trigger bodies, which use the terminator '^'.

CREATE GENERATOR GEN_TAB_TRANSP_WEB_ID;
CREATE GENERATOR GEN_LOG_DB_ID;

-- ---------------------------------------------------------------------------
-- Registers of the entity
-- ---------------------------------------------------------------------------

CREATE TABLE CADCLI (
    DB                INTEGER,
    CLNT1             VARCHAR(80),
    ENDERE            VARCHAR(80),
    CGC               VARCHAR(18),
    MEXER             VARCHAR(4),
    EST               VARCHAR(2),
    CID               VARCHAR(30),
    CIDADE_IBGE       VARCHAR(7),
    CICLO_PPA         INTEGER,
    CONTROLE_RESERVA  VARCHAR(1),
    SEMXML            VARCHAR(1),
    PCASP             VARCHAR(1),
    CARREGA_XML       VARCHAR(1),
    EMPRESA           INTEGER,
    ORDCRE            VARCHAR(1),
    TRANSP_WEB        VARCHAR(1),
    CHAVE             VARCHAR(60),
    ORCAMENTO         VARCHAR(20),
    TRAVA             DATE,
    TRAVADIARIO       DATE
);

-- Management units with the officials that sign the reports (NOME_, CARGO_
-- and CPF_ of each role).
CREATE TABLE TABEMPRESA (
    EMPRESA           INTEGER NOT NULL,
    NOME              VARCHAR(80),
    ADM               VARCHAR(3),
    TIPO              INTEGER,
    INCORPORADO       CHAR(1),
    TRAVADIARIO       DATE,
    BKP_TRAVADIARIO   DATE,
    NOME_AUTORID      VARCHAR(200),
    CARGO_AUTORID     VARCHAR(200),
    CPF_AUTORID       VARCHAR(20),
    NOME_CONT         VARCHAR(200),
    CARGO_CONTADOR    VARCHAR(200),
    CPF_CONT          VARCHAR(20),
    NOME_TESOU        VARCHAR(200),
    CARGO_TESOU       VARCHAR(200),
    CPF_TESOU         VARCHAR(20),
    NOME_ORDENA       VARCHAR(200),
    CARGO_ORDENA      VARCHAR(200),
    CPF_ORDENA        VARCHAR(20),
    NOME_FINAN        VARCHAR(200),
    CARGO_FINAN       VARCHAR(200),
    CPF_FINAN         VARCHAR(20)
);

CREATE TABLE LOGO (
    LOGO              BLOB SUB_TYPE 0,
    MOSTRA            CHAR(1)
);

CREATE TABLE SENHA (
    DB                INTEGER,
    CODIGO            VARCHAR(255),
    NOME              VARCHAR(100),
    CPF               VARCHAR(18),
    PERMISSAO         VARCHAR(1000)
);

CREATE TABLE VERSAO (
    NROSCRIPT         INTEGER NOT NULL
);

CREATE TABLE CONFIG_NUVA (
    MODULO            VARCHAR(30) NOT NULL,
    PARAMETRO         VARCHAR(60) NOT NULL,
    VALOR             VARCHAR(255)
);

CREATE TABLE XMLFORFILES (
    NOMEARQUIVO       VARCHAR(100) NOT NULL,
    ARQUIVO           BLOB SUB_TYPE 0
);

CREATE TABLE TAB_TRANSP_WEB (
    CODIGO            INTEGER NOT NULL,
    EXERCICIO         VARCHAR(4),
    ENTIDADE          VARCHAR(6),
    GRUPO             VARCHAR(60),
    SUBGRUPO          VARCHAR(60),
    CODIGOREL         VARCHAR(60),
    RELATORIO         VARCHAR(200),
    ITEM              VARCHAR(100),
    PERIODO           VARCHAR(100),
    PDF               BLOB SUB_TYPE 0,
    CONSTRAINT PK_TAB_TRANSP_WEB_CODIGO PRIMARY KEY (CODIGO)
);

-- ---------------------------------------------------------------------------
-- Classification registers
-- ---------------------------------------------------------------------------

CREATE TABLE RECTAB (
    CODRE             VARCHAR(20) NOT NULL,
    CODRENUMERO       VARCHAR(20),
    NOMRE             VARCHAR(60)
);

CREATE TABLE FONGRUPO (
    FONGRUPO          VARCHAR(3) NOT NULL,
    FONGRUPODESC      VARCHAR(70)
);

CREATE TABLE VINCODIGO (
    VINGRUPO          VARCHAR(3) NOT NULL,
    VINCODIGO         VARCHAR(4) NOT NULL,
    VINCODIGONOME     VARCHAR(70)
);

CREATE TABLE TABCATEC (
    CATEC             VARCHAR(13) NOT NULL,
    NOME              VARCHAR(60)
);

CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO         VARCHAR(3) NOT NULL,
    NOME              VARCHAR(70)
);

CREATE TABLE DESDIS (
    FICHA             INTEGER NOT NULL,
    FUNCAO            VARCHAR(3),
    SUBFUNCAO         VARCHAR(3),
    CATEC             VARCHAR(13),
    MODALIDADE        SMALLINT
);

CREATE TABLE DESPES (
    PKEMP             INTEGER NOT NULL,
    CATEC             VARCHAR(13),
    CATEC_ANT         VARCHAR(13),
    CFPRO_ANT         VARCHAR(20)
);

CREATE TABLE DESCON (
    CONTA             VARCHAR(12) NOT NULL,
    BANCO             VARCHAR(3),
    AGENCIA           VARCHAR(6),
    CONTA_XML         VARCHAR(20),
    DV_CONTA_XML      VARCHAR(2),
    RECUR             VARCHAR(16),
    VINGRUPO          VARCHAR(3),
    VINCODIGO         VARCHAR(4)
);

-- ---------------------------------------------------------------------------
-- Ledger of the fiscal year in the audit court's coding
-- ---------------------------------------------------------------------------

CREATE TABLE CONDIA_TCE (
    UG                INTEGER,
    DATAE             DATE NOT NULL,
    IE                SMALLINT,
    BALCO             VARCHAR(15) NOT NULL,
    CODRE             VARCHAR(13),
    DEBIT             NUMERIC(14,2),
    CREDI             NUMERIC(14,2),
    CONTA             VARCHAR(12),
    CONTA_XML         VARCHAR(20),
    DVCONTA_XML       VARCHAR(2),
    FONGRUPO          VARCHAR(3),
    VINGRUPO          VARCHAR(3),
    VINCODIGO         VARCHAR(4),
    CDFUNCAO          VARCHAR(3),
    CDSUBFUNCAO       VARCHAR(3),
    CDCATEC           VARCHAR(13),
    PKEMP             INTEGER,
    FICHA_DES         INTEGER
);

-- ---------------------------------------------------------------------------
-- Audit trail
-- ---------------------------------------------------------------------------

CREATE TABLE LOG_DB (
    PK_LOG_DB         INTEGER NOT NULL,
    DB                INTEGER,
    USUARIO           VARCHAR(255),
    CPF               VARCHAR(18),
    ACAO              VARCHAR(20),
    TABELA            VARCHAR(63),
    LOG               BLOB SUB_TYPE 1,
    SQL               BLOB SUB_TYPE 1,
    CAMINHOARQ        VARCHAR(255),
    NOMEARQ           VARCHAR(255),
    VERSAOARQ         VARCHAR(30),
    CONSTRAINT PK_LOG_DB PRIMARY KEY (PK_LOG_DB)
);

SET TERM ^ ;

-- The database numbers new publications (CODIGO 0) and log entries.
CREATE TRIGGER TAB_TRANSP_WEB_BI FOR TAB_TRANSP_WEB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO <= 0) THEN
        NEW.CODIGO = GEN_ID(GEN_TAB_TRANSP_WEB_ID, 1);
END^

CREATE TRIGGER LOG_DB_BI FOR LOG_DB
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.PK_LOG_DB IS NULL OR NEW.PK_LOG_DB <= 0) THEN
        NEW.PK_LOG_DB = GEN_ID(GEN_LOG_DB_ID, 1);
    IF (NEW.DB IS NOT NULL AND NEW.DB < 0) THEN
        NEW.DB = NULL;
END^

-- ---------------------------------------------------------------------------
-- Session context and log procedure
-- ---------------------------------------------------------------------------

CREATE PROCEDURE SET_CONTEXTO (
    CHAVE VARCHAR(80),
    VALOR VARCHAR(2000))
AS
BEGIN
    IF (TRIM(COALESCE(CHAVE, '')) = '') THEN
        EXIT;
    RDB$SET_CONTEXT('USER_SESSION', UPPER(TRIM(CHAVE)), SUBSTRING(VALOR FROM 1 FOR 255));
END^

CREATE PROCEDURE ADDLOG (
    TEXTO  VARCHAR(8000),
    ACAO   VARCHAR(20),
    TABELA VARCHAR(63),
    PART   INTEGER)
AS
BEGIN
    IF (COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_LOG'), 'S') = 'N') THEN
        EXIT;
    IF (TRIM(COALESCE(TEXTO, '')) = '') THEN
        EXIT;
    INSERT INTO LOG_DB (DB, USUARIO, CPF, ACAO, TABELA, LOG, CAMINHOARQ, NOMEARQ, VERSAOARQ)
    VALUES (IIF(:PART >= 0, :PART, NULL),
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_USER'),
            SUBSTRING(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_CPF') FROM 1 FOR 18),
            UPPER(TRIM(COALESCE(:ACAO, 'MSG'))),
            UPPER(TRIM(:TABELA)),
            :TEXTO,
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_CAM'),
            RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_NOME'),
            SUBSTRING(RDB$GET_CONTEXT('USER_SESSION', 'SESSION_PROCESSO_VRS') FROM 1 FOR 30));
END^

SET TERM ; ^
