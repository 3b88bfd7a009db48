// Writes the SQL of the large union database that the desk's speed
// measurements run against:
//
//   quelvaro_desk_dados <saida.sql> [empresas [contribuicoes]]
//
// The file holds only INSERT statements; load it after the schema and the
// small test database (scripts/lib/server-mariadb.sh takes both).
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "DadosGrandes.h"
#include "boleto/base/Error.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "uso: %s <saida.sql> [empresas [contribuicoes]]\n", argv[0]);
    return 2;
  }
  dadosgrandes::TTamanho tamanho;
  if (argc > 2) tamanho.Empresas = QString::fromLocal8Bit(argv[2]).toInt();
  if (argc > 3) tamanho.Contribuicoes = QString::fromLocal8Bit(argv[3]).toInt();

  std::FILE* arquivo = std::fopen(argv[1], "wb");
  if (!arquivo) {
    std::perror(argv[1]);
    return 1;
  }
  QString erro;
  bool ok = false;
  try {
    ok = dadosgrandes::EscreverSql(arquivo, tamanho, 1000, &erro);
  } catch (const ECobException& e) {
    erro = e.Mensagem();
  }
  if (std::fclose(arquivo) != 0 && ok) {
    ok = false;
    erro = QStringLiteral("Falha ao fechar %1").arg(QString::fromLocal8Bit(argv[1]));
  }
  if (!ok) {
    std::fprintf(stderr, "%s\n", qPrintable(erro));
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
