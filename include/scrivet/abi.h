/* The C boundary between the Rust proc-macro layer and the C++ engine.
 *
 * A token sequence crosses as one flat pre-order array. A group token is
 * followed directly by the tokens of its subtree; its `extent` counts them, so
 * the group's next sibling sits at `index + 1 + extent` and skipping a group is
 * O(1). Identifier and literal tokens name their text by offset into one text
 * buffer.
 *
 * Worked example: `a(b, c)` followed by `;` crosses as
 *
 *   index  kind     text/char  extent  spacing
 *   0      ident    "a"        -       -
 *   1      group    (paren)    3       -
 *   2      ident    "b"        -       -
 *   3      punct    ','        -       alone
 *   4      ident    "c"        -       -
 *   5      punct    ';'        -       alone
 *
 * Span handles are opaque 32-bit values. 0 is the call-site span, 1 the
 * mixed-site span; every other value names one span of the input, resolved by
 * the Rust side. The engine only copies handles.
 */
#ifndef SCRIVET_ABI_H
#define SCRIVET_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  SCRIVET_SPAN_CALL_SITE = 0,
  SCRIVET_SPAN_MIXED_SITE = 1,
};

typedef enum scrivet_token_kind {
  SCRIVET_TOKEN_IDENT = 0,
  SCRIVET_TOKEN_PUNCT = 1,
  SCRIVET_TOKEN_LITERAL = 2,
  SCRIVET_TOKEN_GROUP = 3,
} scrivet_token_kind;

typedef enum scrivet_delimiter {
  SCRIVET_DELIMITER_PARENTHESIS = 0,
  SCRIVET_DELIMITER_BRACE = 1,
  SCRIVET_DELIMITER_BRACKET = 2,
  SCRIVET_DELIMITER_NONE = 3,
} scrivet_delimiter;

typedef enum scrivet_spacing {
  SCRIVET_SPACING_ALONE = 0,
  SCRIVET_SPACING_JOINT = 1,
} scrivet_spacing;

typedef struct scrivet_token {
  /* A scrivet_token_kind. */
  uint8_t kind;
  /* Groups: a scrivet_delimiter. */
  uint8_t delimiter;
  /* Punctuation: a scrivet_spacing. */
  uint8_t spacing;
  /* Punctuation: the ASCII character. */
  uint8_t punct;
  uint32_t span;
  /* Groups: the number of tokens in the subtree, nested ones included. */
  uint32_t extent;
  /* Identifiers and literals: their text. An identifier's text includes `r#`
   * when raw; a literal's text is its source form. */
  uint32_t text_start;
  uint32_t text_len;
} scrivet_token;

typedef struct scrivet_buffer {
  const scrivet_token* tokens;
  uint32_t token_count;
  const char* text;
  uint32_t text_len;
} scrivet_buffer;

typedef enum scrivet_status {
  /* `tokens` holds the output sequence. */
  SCRIVET_STATUS_TOKENS = 0,
  /* The call ended with a failure; `message` holds its text. */
  SCRIVET_STATUS_FAILURE = 1,
} scrivet_status;

typedef struct scrivet_output {
  /* A scrivet_status. */
  uint32_t status;
  scrivet_buffer tokens;
  const char* message;
  uint32_t message_len;
  /* Engine-owned memory behind `tokens` and `message`. */
  void* owner;
} scrivet_output;

/* Runs the Display derive on one type definition. Never unwinds: every
 * failure is reported through `output`. The output must be released with
 * scrivet_output_free. */
void scrivet_derive(const scrivet_buffer* input, scrivet_output* output);

void scrivet_output_free(scrivet_output* output);

#ifdef __cplusplus
}
#endif

#endif
