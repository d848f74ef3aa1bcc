//! The crossing between `proc_macro` tokens and the engine's flat token form
//! (`include/scrivet/abi.h`).
//!
//! A token stream crosses as one pre-order array: a group's entry is followed
//! by its subtree, whose size it records as `extent`. Span handles 0 and 1 are
//! the call-site and mixed-site spans; handle `n + 2` is `spans[n]`, one entry
//! per input token. Both directions walk the tree with an explicit stack, so
//! nesting depth costs heap, never call stack.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;
use std::os::raw::c_void;
use std::{mem, slice, str};

const TOKEN_IDENT: u8 = 0;
const TOKEN_PUNCT: u8 = 1;
const TOKEN_LITERAL: u8 = 2;
const TOKEN_GROUP: u8 = 3;

const DELIMITER_PARENTHESIS: u8 = 0;
const DELIMITER_BRACE: u8 = 1;
const DELIMITER_BRACKET: u8 = 2;
const DELIMITER_NONE: u8 = 3;

const SPACING_ALONE: u8 = 0;
const SPACING_JOINT: u8 = 1;

const SPAN_CALL_SITE: u32 = 0;
const SPAN_MIXED_SITE: u32 = 1;
const FIRST_INPUT_SPAN: u32 = 2;

const STATUS_TOKENS: u32 = 0;
const STATUS_FAILURE: u32 = 1;

/// `scrivet_token`.
#[repr(C)]
#[derive(Clone, Copy, Default)]
struct RawToken {
    kind: u8,
    delimiter: u8,
    spacing: u8,
    punct: u8,
    span: u32,
    extent: u32,
    text_start: u32,
    text_len: u32,
}

/// `scrivet_buffer`.
#[repr(C)]
struct RawBuffer {
    tokens: *const RawToken,
    token_count: u32,
    text: *const u8,
    text_len: u32,
}

/// `scrivet_output`.
#[repr(C)]
struct RawOutput {
    status: u32,
    tokens: RawBuffer,
    message: *const u8,
    message_len: u32,
    owner: *mut c_void,
}

extern "C" {
    fn scrivet_derive(input: *const RawBuffer, output: *mut RawOutput);
    fn scrivet_output_free(output: *mut RawOutput);
}

/// Runs the engine on one derive input. A failure that ends the call becomes
/// a panic carrying exactly the engine's message.
pub fn derive(input: TokenStream) -> TokenStream {
    let flat = Flat::from_stream(input);
    let buffer = RawBuffer {
        tokens: flat.tokens.as_ptr(),
        token_count: to_u32(flat.tokens.len()),
        text: flat.text.as_ptr(),
        text_len: to_u32(flat.text.len()),
    };
    let mut output = Output(RawOutput {
        status: STATUS_TOKENS,
        tokens: RawBuffer {
            tokens: std::ptr::null(),
            token_count: 0,
            text: std::ptr::null(),
            text_len: 0,
        },
        message: std::ptr::null(),
        message_len: 0,
        owner: std::ptr::null_mut(),
    });
    // SAFETY: `buffer` points into `flat`, which outlives the call; the engine
    // only reads it and fills `output`, which `Output` releases on drop.
    unsafe { scrivet_derive(&buffer, &mut output.0) };
    match output.0.status {
        STATUS_TOKENS => {
            // SAFETY: on success the engine's buffer stays valid until
            // `output` is released, which happens after the rebuild.
            let (tokens, text) = unsafe {
                let raw = &output.0.tokens;
                (
                    raw_slice(raw.tokens, raw.token_count),
                    raw_slice(raw.text, raw.text_len),
                )
            };
            let text =
                str::from_utf8(text).unwrap_or_else(|_| internal_error("output text is not UTF-8"));
            rebuild(tokens, text, &flat.spans)
        }
        STATUS_FAILURE => {
            // SAFETY: on failure `message` holds `message_len` bytes until
            // `output` is released; they are copied out first.
            let message = unsafe { raw_slice(output.0.message, output.0.message_len) };
            let message = String::from_utf8_lossy(message).into_owned();
            drop(output);
            panic!("{}", message);
        }
        status => internal_error(&format!("unknown status {status}")),
    }
}

/// Engine output, released when dropped, also while a panic unwinds.
struct Output(RawOutput);

impl Drop for Output {
    fn drop(&mut self) {
        // SAFETY: the engine filled this output and it has not been released.
        unsafe { scrivet_output_free(&mut self.0) };
    }
}

/// The slice behind an engine pointer, which may be null when `len` is 0.
///
/// SAFETY: unless `len` is 0, `ptr` must point to `len` initialised values
/// that stay valid and unchanged for `'a`.
unsafe fn raw_slice<'a, T>(ptr: *const T, len: u32) -> &'a [T] {
    if len == 0 {
        &[]
    } else {
        slice::from_raw_parts(ptr, len as usize)
    }
}

/// A token stream in the engine's form, with the spans its handles name.
struct Flat {
    tokens: Vec<RawToken>,
    text: String,
    spans: Vec<Span>,
}

impl Flat {
    fn from_stream(input: TokenStream) -> Flat {
        let mut flat = Flat {
            tokens: Vec::new(),
            text: String::new(),
            spans: Vec::new(),
        };
        // The iterators of the enclosing groups, each with its group's index.
        let mut open: Vec<(proc_macro::token_stream::IntoIter, usize)> = Vec::new();
        let mut trees = input.into_iter();
        loop {
            let Some(tree) = trees.next() else {
                let Some((outer, group)) = open.pop() else {
                    break;
                };
                flat.tokens[group].extent = to_u32(flat.tokens.len() - group - 1);
                trees = outer;
                continue;
            };
            let mut token = RawToken {
                span: to_u32(flat.spans.len() + FIRST_INPUT_SPAN as usize),
                ..RawToken::default()
            };
            flat.spans.push(tree.span());
            match tree {
                TokenTree::Group(group) => {
                    token.kind = TOKEN_GROUP;
                    token.delimiter = match group.delimiter() {
                        Delimiter::Parenthesis => DELIMITER_PARENTHESIS,
                        Delimiter::Brace => DELIMITER_BRACE,
                        Delimiter::Bracket => DELIMITER_BRACKET,
                        Delimiter::None => DELIMITER_NONE,
                    };
                    open.push((
                        mem::replace(&mut trees, group.stream().into_iter()),
                        flat.tokens.len(),
                    ));
                }
                TokenTree::Punct(punct) => {
                    token.kind = TOKEN_PUNCT;
                    token.punct = punct.as_char() as u8;
                    token.spacing = match punct.spacing() {
                        Spacing::Alone => SPACING_ALONE,
                        Spacing::Joint => SPACING_JOINT,
                    };
                }
                TokenTree::Ident(ident) => {
                    token.kind = TOKEN_IDENT;
                    flat.write_text(&mut token, ident);
                }
                TokenTree::Literal(literal) => {
                    token.kind = TOKEN_LITERAL;
                    flat.write_text(&mut token, literal);
                }
            }
            flat.tokens.push(token);
        }
        flat
    }

    /// Appends the token's source text (an identifier's includes `r#` when
    /// raw) and points `token` at it.
    fn write_text(&mut self, token: &mut RawToken, source: impl std::fmt::Display) {
        let start = self.text.len();
        write!(self.text, "{source}").unwrap();
        token.text_start = to_u32(start);
        token.text_len = to_u32(self.text.len() - start);
    }
}

/// A group being rebuilt: its tokens end at index `end` of the output.
struct OpenGroup {
    delimiter: Delimiter,
    span: Span,
    end: usize,
    trees: Vec<TokenTree>,
}

/// The `proc_macro` tokens of the engine's output.
fn rebuild(tokens: &[RawToken], text: &str, spans: &[Span]) -> TokenStream {
    let mut top: Vec<TokenTree> = Vec::new();
    let mut open: Vec<OpenGroup> = Vec::new();
    let mut index = 0;
    while index < tokens.len() {
        let token = &tokens[index];
        let span = resolve_span(token.span, spans);
        let tree = match token.kind {
            TOKEN_GROUP => {
                let end = index + 1 + token.extent as usize;
                let bound = open.last().map_or(tokens.len(), |group| group.end);
                if end > bound {
                    internal_error("group extent runs past its enclosing group");
                }
                let delimiter = match token.delimiter {
                    DELIMITER_PARENTHESIS => Delimiter::Parenthesis,
                    DELIMITER_BRACE => Delimiter::Brace,
                    DELIMITER_BRACKET => Delimiter::Bracket,
                    DELIMITER_NONE => Delimiter::None,
                    other => internal_error(&format!("unknown delimiter {other}")),
                };
                open.push(OpenGroup {
                    delimiter,
                    span,
                    end,
                    trees: Vec::new(),
                });
                index += 1;
                close_finished_groups(&mut open, &mut top, index);
                continue;
            }
            TOKEN_PUNCT => {
                let spacing = match token.spacing {
                    SPACING_ALONE => Spacing::Alone,
                    SPACING_JOINT => Spacing::Joint,
                    other => internal_error(&format!("unknown spacing {other}")),
                };
                let mut punct = Punct::new(char::from(token.punct), spacing);
                punct.set_span(span);
                TokenTree::Punct(punct)
            }
            TOKEN_IDENT => {
                let text = token_text(token, text);
                TokenTree::Ident(match text.strip_prefix("r#") {
                    Some(raw) => Ident::new_raw(raw, span),
                    None => Ident::new(text, span),
                })
            }
            TOKEN_LITERAL => {
                let source = token_text(token, text);
                let mut literal: Literal = source
                    .parse()
                    .unwrap_or_else(|_| internal_error(&format!("invalid literal `{source}`")));
                literal.set_span(span);
                TokenTree::Literal(literal)
            }
            other => internal_error(&format!("unknown token kind {other}")),
        };
        innermost(&mut open, &mut top).push(tree);
        index += 1;
        close_finished_groups(&mut open, &mut top, index);
    }
    if !open.is_empty() {
        internal_error("group extent runs past the output");
    }
    top.into_iter().collect()
}

/// Closes every open group whose tokens end at `index`, innermost first.
fn close_finished_groups(open: &mut Vec<OpenGroup>, top: &mut Vec<TokenTree>, index: usize) {
    while open.last().is_some_and(|group| group.end == index) {
        let finished = open.pop().unwrap();
        let mut group = Group::new(finished.delimiter, finished.trees.into_iter().collect());
        group.set_span(finished.span);
        innermost(open, top).push(TokenTree::Group(group));
    }
}

fn innermost<'a>(open: &'a mut [OpenGroup], top: &'a mut Vec<TokenTree>) -> &'a mut Vec<TokenTree> {
    match open.last_mut() {
        Some(group) => &mut group.trees,
        None => top,
    }
}

fn resolve_span(handle: u32, spans: &[Span]) -> Span {
    match handle {
        SPAN_CALL_SITE => Span::call_site(),
        SPAN_MIXED_SITE => Span::mixed_site(),
        _ => *spans
            .get((handle - FIRST_INPUT_SPAN) as usize)
            .unwrap_or_else(|| internal_error(&format!("unknown span handle {handle}"))),
    }
}

fn token_text<'a>(token: &RawToken, text: &'a str) -> &'a str {
    let start = token.text_start as usize;
    text.get(start..start + token.text_len as usize)
        .unwrap_or_else(|| internal_error("token text out of bounds"))
}

fn to_u32(n: usize) -> u32 {
    u32::try_from(n).unwrap_or_else(|_| panic!("input too large for the Display derive"))
}

fn internal_error(what: &str) -> ! {
    panic!("internal error in the Display derive: {what}")
}
