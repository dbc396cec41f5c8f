# Bash completion of twl-export: its commands, the options each command takes, the values of
# the options that have a fixed set, and files for the design and the output.

# Offers the words of $1 that start with $cur, each after $prefix.
_twl_export_words() {
  local word
  COMPREPLY=()
  for word in $(compgen -W "$1" -- "$cur"); do COMPREPLY+=("$prefix$word"); done
}

# Offers the files and folders whose names start with $cur.
_twl_export_files() {
  compopt -o filenames 2>/dev/null
  local file
  COMPREPLY=()
  while IFS= read -r file; do COMPREPLY+=("$prefix$file"); done < <(compgen -f -- "$cur")
}

_twl_export() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev="" prefix=""
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  # "--option=value": one word where "=" does not break words, else three ("--option" "=" ...).
  if [[ $cur == --*=* ]]; then
    prev=${cur%%=*}
    prefix=$prev=
    cur=${cur#*=}
  elif [[ $cur == = ]]; then
    cur=""
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi

  local commands="screen picture spin template list player pins code"
  local command="" word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    case " $commands " in *" $word "*) command=$word; break ;; esac
  done

  # The values of the options that take one.
  case $prev in
    -o | --output) _twl_export_files; return ;;
    --format)
      case $command in
        screen) _twl_export_words "png" ;;
        picture) _twl_export_words "png svg pdf" ;;
        spin) _twl_export_words "gif" ;;
        template) _twl_export_words "svg pdf" ;;
        list) _twl_export_words "csv text" ;;
        player) _twl_export_words "html" ;;
        pins) _twl_export_words "csv dxf" ;;
        *) _twl_export_words "png svg pdf gif csv text html dxf" ;;
      esac
      return
      ;;
    --demo) _twl_export_words "1 2 3 4 CLASSIC1 ROTATE7 ROPE1 CLASSIC2"; return ;;
    --palette) _twl_export_words "1 2 3"; return ;;
    --aspect) _twl_export_words "4:3"; return ;;
    --page) _twl_export_words "A4 A3 A2 A1 A0 Letter Legal Tabloid"; return ;;
    --paper) _twl_export_words "A4 A3 A2 A1 A0 Letter Legal Tabloid none"; return ;;
    --background) _twl_export_words "black white"; return ;;
    --jumps) _twl_export_words "rim cut"; return ;;
    # A length or a number: nothing to offer.
    --diameter | --margin | --thread | --min-spacing | --dpi | --delay | --wrap | --reserve | \
      --spool) COMPREPLY=(); return ;;
  esac

  if [[ -z $command ]]; then
    _twl_export_words "$commands --help --version"
    return
  fi

  if [[ $cur == -* ]]; then
    # The options of each command, as twl-export --help gives them.
    local options="--help"
    [[ $command == code ]] || options+=" -o --output --format"
    case $command in
      screen) options+=" --demo --palette --aspect" ;;
      picture) options+=" --demo --palette --diameter --page --landscape --margin --dpi --thread
                          --background --pins" ;;
      spin) options+=" --demo --palette --aspect --delay" ;;
      template) options+=" --diameter --paper --min-spacing --all-pages" ;;
      list) options+=" --demo --palette --diameter --by-colour --wrap --reserve --spool --jumps" ;;
      player) options+=" --demo --palette --diameter --by-colour --wrap --reserve --spool --jumps" ;;
      pins) options+=" --diameter" ;;
      code) options+=" --demo" ;;
    esac
    _twl_export_words "$options"
    return
  fi

  # The design file (a template and the pins take none): any file, though design files are
  # named NAME.T^W.
  [[ $command == template || $command == pins ]] || _twl_export_files
}

complete -F _twl_export twl-export
