#pragma once
// Enumerations of the boleto component, its beneficiary and the bank facade.
// Their ordinals are fixed: stored settings and the facade's factory use them.
#include <cstdint>

enum TCobLayoutRemessa : uint8_t { c400, c240 };

enum TCobPessoa : uint8_t { pFisica, pJuridica, pOutras, pNenhum };
// The beneficiary's kind of person takes only pFisica and pJuridica.
using TCobPessoaCedente = TCobPessoa;

enum TCobResponEmissao : uint8_t {
  tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite
};

enum TCobCaracTitulo : uint8_t {
  tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta,
  tcSimplesRapComReg, tcCaucionadaRapComReg, tcDiretaEspecial
};

enum TCobTipoCarteira : uint8_t { tctSimples, tctRegistrada, tctEletronica };

enum TCobIdentDistribuicao : uint8_t { tbBancoDistribui, tbClienteDistribui };

// The bank kind. cobNenhum gives the base rules, cobSicred the Sicredi rules;
// every other kind names a bank whose rules this system does not carry.
enum TCobTipoCobranca : uint8_t {
  cobNenhum, cobBancoDoBrasil, cobSantander, cobCaixaEconomica, cobCaixaSicob,
  cobBradesco, cobItau, cobBancoMercantil, cobSicred, cobBancoob, cobBanrisul,
  cobBanestes, cobHSBC, cobBancoDoNordeste, cobBRB, cobBicBanco,
  cobBradescoSICOOB, cobBancoSafra, cobSafraBradesco, cobBancoCECRED,
  cobBancoDaAmazonia, cobBancoDoBrasilSICOOB, cobUniprime, cobUnicredRS,
  cobBanese, cobCrediSIS, cobUnicredES, cobBancoCresolSCRS, cobCitiBank,
  cobBancoABCBrasil, cobDaycoval, cobUniprimeNortePR, cobBancoPine,
  cobBancoPineBradesco, cobUnicredSC, cobBancoAlfa, cobBancoDoBrasilAPI,
  cobBancoDoBrasilWS, cobBancoCresol, cobMoneyPlus, cobBancoC6,
  cobBancoRendimento, cobBancoInter, cobBancoSofisaSantander, cobBS2,
  cobPenseBankAPI, cobBTGPactual, cobBancoOriginal, cobBancoVotorantim,
  cobBancoPefisa, cobBancoFibra, cobBancoSofisaItau, cobBancoIndustrialBrasil,
  cobBancoAthenaBradesco, cobBancoQITechSCD, cobBancoUY3, cobBancoBocomBBM
};
inline constexpr int kTipoCobrancaCount = 57;
static_assert(cobBancoBocomBBM + 1 == kTipoCobrancaCount);
static_assert(cobSicred == 8);
