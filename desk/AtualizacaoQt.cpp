#include "desk/AtualizacaoQt.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMetaObject>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "boleto/base/Error.h"
#include "desk/AtualizacaoErros.h"
#include "desk/Dialogos.h"

namespace {

constexpr int kDescritorFilho = 3;

struct TDescritor {
  int Fd = -1;
  ~TDescritor() {
    if (Fd >= 0) ::close(Fd);
  }
};

// The started program's pid, until it is known to have ended. It leads a
// session of its own: whatever it started there goes with it when it is
// refused, so that nothing keeps running a program that is being undone.
struct TFilho {
  pid_t Pid = -1;
  int Estado = 0;
  // Ended: its session is killed while its pid is still held (not reaped,
  // so the number names no other process), then it is reaped.
  bool Terminou() {
    if (Pid < 0) return true;
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(Pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == ECHILD) Pid = -1;
      return Pid < 0;
    }
    if (info.si_pid != Pid) return false;
    ::kill(-Pid, SIGKILL);
    if (::waitpid(Pid, &Estado, 0) == Pid || errno == ECHILD) Pid = -1;
    return Pid < 0;
  }
  // Kills its whole session (a shell and what it started) and reaps it.
  void Encerra() {
    if (Pid < 0) return;
    ::kill(-Pid, SIGKILL);
    ::kill(Pid, SIGKILL);
    ::waitpid(Pid, &Estado, 0);
    Pid = -1;
  }
  QString Causa() const {
    if (WIFSIGNALED(Estado)) return AtualizacaoErros::kNovaVersaoCaiu.arg(WTERMSIG(Estado));
    return AtualizacaoErros::kNovaVersaoSaiu.arg(WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1);
  }
};

constexpr const char* kConfirmacao = kConfirmacaoInicio;
constexpr qsizetype kTamanhoConfirmacao = sizeof kConfirmacaoInicio - 1;

// What the program sent instead of the confirmation, readable in a dialog.
QString TextoResposta(const QByteArray& aRecebido) {
  QString texto;
  for (const char c : aRecebido.left(kTamanhoConfirmacao * 8)) {
    const auto u = static_cast<unsigned char>(c);
    texto += u >= 0x20 && u < 0x7F ? QString(QLatin1Char(c)) : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
  }
  return texto;
}

[[noreturn]] void FalhaInicio(const QString& aPrograma, int aErrno) {
  throw ECobException(cob::ComErroSistema(AtualizacaoErros::kProcessoIniciar + aPrograma, aErrno));
}

// Starts aCaminho with aArgumentos (argv[0] first) in the folder aPasta and
// a session of its own, with this process's environment plus aVariavel set
// to aValor, its signals unblocked, and aDescritores[i] as its descriptor
// 3 + i (those below 0 left out). aSemEntradaSaida: its standard input and
// output are /dev/null. Raises naming aCaminho when it cannot start.
pid_t Lanca(const QString& aCaminho, const QStringList& aArgumentos, const char* aVariavel, const QString& aValor,
            const QString& aPasta, const std::vector<int>& aDescritores, bool aSemEntradaSaida) {
  // Copies above the targets first, so that no dup2 lands on a source (nor
  // on itself, which would keep close-on-exec).
  std::vector<TDescritor> copias(aDescritores.size());
  for (size_t i = 0; i < aDescritores.size(); ++i) {
    if (aDescritores[i] < 0) continue;
    copias[i].Fd = ::fcntl(aDescritores[i], F_DUPFD_CLOEXEC, 10);
    if (copias[i].Fd < 0) FalhaInicio(aCaminho, errno);
  }

  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QString::fromLatin1(aVariavel), aValor);
  std::vector<QByteArray> textos;
  for (const QString& v : ambiente.toStringList()) textos.push_back(v.toLocal8Bit());
  std::vector<char*> envp;
  for (QByteArray& t : textos) envp.push_back(t.data());
  envp.push_back(nullptr);
  std::vector<QByteArray> argumentos;
  for (const QString& a : aArgumentos) argumentos.push_back(QFile::encodeName(a));
  std::vector<char*> argv;
  for (QByteArray& a : argumentos) argv.push_back(a.data());
  argv.push_back(nullptr);
  const QByteArray caminho = QFile::encodeName(aCaminho);
  const QByteArray pasta = QFile::encodeName(aPasta);

  posix_spawn_file_actions_t acoes;
  posix_spawnattr_t atributos;
  posix_spawn_file_actions_init(&acoes);
  posix_spawnattr_init(&atributos);
  for (size_t i = 0; i < copias.size(); ++i)
    if (copias[i].Fd >= 0)
      posix_spawn_file_actions_adddup2(&acoes, copias[i].Fd, kDescritorFilho + static_cast<int>(i));
  if (aSemEntradaSaida) {
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addchdir_np(&acoes, pasta.constData());
  sigset_t nenhum;
  sigemptyset(&nenhum);
  posix_spawnattr_setsigmask(&atributos, &nenhum);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int erro = ::posix_spawn(&pid, caminho.constData(), &acoes, &atributos, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  if (erro != 0) FalhaInicio(aCaminho, erro);
  return pid;
}

// The guard's word: the first line "ok" (kept) or "falha" and the message.
constexpr char kPalavraMantida[] = "ok\n";
constexpr char kPalavraFalha[] = "falha\n";

}  // namespace

void TProcessosQt::Inicia(const QString& aPrograma, const QString& aPasta, qint64 aPrazoMs,
                          const std::function<void()>& aEspera) {
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) FalhaInicio(aPrograma, errno);
  TDescritor nosso{par[0]}, dele{par[1]};
  TFilho filho;
  filho.Pid = Lanca(aPrograma, {aPrograma}, kVariavelConfirmacao, QString::number(kDescritorFilho), aPasta,
                    {dele.Fd}, false);
  ::close(dele.Fd);
  dele.Fd = -1;  // only the program holds its end now: its end closes it

  QElapsedTimer relogio;
  relogio.start();
  QByteArray recebido;  // the first bytes only: the confirmation or what stands in its place
  bool aberto = true;
  for (;;) {
    if (aberto) {
      pollfd p{nosso.Fd, POLLIN, 0};
      if (::poll(&p, 1, 50) > 0) {
        char buffer[64];
        const ssize_t n = ::read(nosso.Fd, buffer, sizeof buffer);
        if (n > 0) recebido.append(buffer, std::min<qsizetype>(n, kTamanhoConfirmacao * 8));
        if (n == 0) aberto = false;
        if (recebido.startsWith(kConfirmacao)) return;
        // Only "ok\n" from its first byte confirms; anything else never will.
        if (!QByteArray(kConfirmacao).startsWith(recebido)) {
          filho.Encerra();
          throw ECobException(AtualizacaoErros::kNovaVersaoRespostaInvalida.arg(TextoResposta(recebido)));
        }
      }
    } else {
      ::usleep(50 * 1000);
    }
    if (filho.Terminou()) throw ECobException(filho.Causa());
    if (relogio.elapsed() >= aPrazoMs) {
      filho.Encerra();
      throw ECobException(AtualizacaoErros::kNovaVersaoSemResposta.arg((aPrazoMs + 999) / 1000));
    }
    if (aEspera) aEspera();
  }
}

QString TProcessosQt::Conclui(IArquivos& aArquivos, const TConclusao& aConclusao,
                              const std::function<void()>& aEspera) {
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0)
    return IProcessos::Conclui(aArquivos, aConclusao, aEspera);
  TDescritor nosso{par[0]}, dele{par[1]};
  const int trava = TArquivosLocais::DescritorTrava(aConclusao.Trava);
  pid_t vigia = -1;
  try {
    vigia = Lanca(fVigia,
                  {fVigia, aConclusao.Programa, aConclusao.Pasta, aConclusao.Preparo,
                   QString::number(aConclusao.PrazoMs)},
                  kVariavelVigia,
                  QStringLiteral("%1 %2").arg(kDescritorFilho).arg(trava < 0 ? -1 : kDescritorFilho + 1),
                  QDir::currentPath(), {dele.Fd, trava}, true);
  } catch (const std::exception&) {
    // No guard: this process concludes, as it can.
    return IProcessos::Conclui(aArquivos, aConclusao, aEspera);
  }
  ::close(dele.Fd);
  dele.Fd = -1;  // only the guard holds its end now: its end closes it

  QByteArray palavra;
  for (;;) {
    pollfd p{nosso.Fd, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      char buffer[4096];
      const ssize_t n = ::read(nosso.Fd, buffer, sizeof buffer);
      if (n > 0) palavra.append(buffer, n);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    if (aEspera) aEspera();
  }
  int estado = 0;
  while (::waitpid(vigia, &estado, 0) < 0 && errno == EINTR) {
  }
  if (palavra == kPalavraMantida) return {};
  if (palavra.startsWith(kPalavraFalha) && palavra.size() > qsizetype(sizeof kPalavraFalha - 1))
    return QString::fromUtf8(palavra.mid(sizeof kPalavraFalha - 1));
  return AtualizacaoErros::kVigiaSemResposta;
}

int ExecutaVigia(int argc, char** argv) {
  const QByteArray valor = qgetenv(kVariavelVigia);
  if (valor.isEmpty()) return -1;
  qunsetenv(kVariavelVigia);  // the new program must not take itself for a guard
  const QList<QByteArray> descritores = valor.split(' ');
  bool ok = false;
  const int resultado = descritores.value(0).toInt(&ok);
  const int trava = descritores.value(1, "-1").toInt();
  // Neither goes on to the new program: the lock would outlive this guard.
  for (const int fd : {resultado, trava})
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  if (!ok || resultado < 0 || argc != 5) return 2;
  const TConclusao conclusao{QFile::decodeName(argv[1]), QFile::decodeName(argv[2]), QFile::decodeName(argv[3]),
                             QByteArray(argv[4]).toLongLong(), nullptr};
  TArquivosLocais arquivos;
  TProcessosQt processos;
  const QString erro = ConcluiInstalacao(arquivos, processos, conclusao, {});
  const QByteArray palavra = erro.isEmpty() ? QByteArray(kPalavraMantida) : kPalavraFalha + erro.toUtf8();
  // MSG_NOSIGNAL: a desk that is gone is no reason to die; the work is done.
  for (qsizetype feito = 0; feito < palavra.size();) {
    const ssize_t n = ::send(resultado, palavra.constData() + feito, static_cast<size_t>(palavra.size() - feito),
                             MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    feito += n;
  }
  ::close(resultado);
  return erro.isEmpty() ? 0 : 1;
}

TTelaQt::TTelaQt(QWidget* aJanela, QProgressBar* aBarra) : fJanela(aJanela), fBarra(aBarra) {}

void TTelaQt::MostraErro(const QString& aMensagem) {
  QMessageBox::critical(fJanela, QStringLiteral("Erro"), cob::EncurtaCaminhos(aMensagem), QMessageBox::Ok);
}

void TTelaQt::MostraProgresso(qint64 aMaximo) {
  constexpr qint64 kMaior = std::numeric_limits<int>::max();
  fEscala = aMaximo > kMaior ? aMaximo / kMaior + 1 : 1;
  if (!fBarra) return;
  fBarra->setRange(0, static_cast<int>(std::max<qint64>(1, aMaximo / fEscala)));
  fBarra->setValue(0);
  fBarra->show();
}

void TTelaQt::Progresso(qint64 aPosicao) {
  if (fBarra) {
    fBarra->setValue(static_cast<int>(std::clamp<qint64>(aPosicao / fEscala, 0, fBarra->maximum())));
    fBarra->repaint();
  }
  ProcessaMensagens();
}

void TTelaQt::ProcessaMensagens() { QCoreApplication::processEvents(); }

void TTelaQt::OcultaProgresso() {
  if (fBarra) fBarra->hide();
}

void TTelaQt::Encerra() {
  // Queued, so the current message (the activation) finishes first.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

TAtualizador::TAtualizador(QWidget* aJanela, QProgressBar* aBarra, QString aPrograma,
                           TConfigFtp aConfig, TLimitesFtp aLimites, QString aChave)
    : fFtp(std::move(aConfig), [this] { fTela.ProcessaMensagens(); }, aLimites),
      fTela(aJanela, aBarra),
      fAssinatura(aChave.isEmpty() ? nullptr : std::make_unique<TAssinaturaEd25519>(std::move(aChave))),
      fAtualizacao(
          [this] {
            TServicosAtualizacao servicos{fFtp, fZip, fArquivos, fProcessos, fTela};
            servicos.Assinatura = fAssinatura.get();
            return servicos;
          }(),
          std::move(aPrograma)) {}
