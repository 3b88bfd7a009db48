# The layers include one way: the engine under everything, the bank rules
# and the mail transport beside each other on it, the print layer over the
# engine, the desk on top. Run as
#   cmake -DRAIZ=<source folder> -P tests/Camadas.cmake
# Lists every include that reaches a folder its file's folder must not
# reach, and fails if there is one. Includes are written from the project
# root ("banks/CobBancoSicredi.h"); a path climbing with "../" counts too.
set(regras
  "boleto:banks print desk mail"
  "banks:print desk mail"
  "mail:banks print desk"
  "print:desk")

if(NOT RAIZ)
  message(FATAL_ERROR "camadas: falta -DRAIZ=<pasta do projeto>")
endif()

set(erros 0)
foreach(regra IN LISTS regras)
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${regra}")
  set(pasta "${CMAKE_MATCH_1}")
  string(REPLACE " " "|" proibidas "${CMAKE_MATCH_2}")
  file(GLOB_RECURSE arquivos "${RAIZ}/${pasta}/*.h" "${RAIZ}/${pasta}/*.cpp")
  foreach(arquivo IN LISTS arquivos)
    file(STRINGS "${arquivo}" linhas REGEX "^[ \t]*#[ \t]*include")
    foreach(linha IN LISTS linhas)
      if(linha MATCHES "#[ \t]*include[ \t]*[\"<](\\.\\./)*(${proibidas})/[^\">]*")
        file(RELATIVE_PATH relativo "${RAIZ}" "${arquivo}")
        string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*).*$" "\\1" incluido "${linha}")
        message("camadas: ${relativo}: inclui ${incluido}, que ${pasta}/ não pode incluir")
        math(EXPR erros "${erros} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(erros GREATER 0)
  message(FATAL_ERROR "camadas: ${erros} include(s) contra as camadas")
endif()
message("camadas: nenhum include contra as camadas")
