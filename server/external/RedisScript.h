#pragma once

#include <string_view>

namespace orvane::server {

/// What RedisBroker has Redis do atomically. ARGV is the operation, the key prefix, the node, the
/// call's number, and the operation's own arguments. The answer is published on the node's own
/// channel, which puts it in order with the topics' messages.
///
/// Keys: `nodes` (when each node's lease ends), `group:TOPIC` (limit and members, as JSON) and
/// `seats:NODE` (what to clear up when that node dies).
inline constexpr std::string_view kRedisScript = R"lua(
local operation, prefix, node, call = unpack(ARGV, 1, 4)
local nodes = prefix .. 'nodes'

local function publish(topic, text) redis.call('PUBLISH', prefix .. topic, text) end

local function load(topic, limit)
    local text = redis.call('GET', prefix .. 'group:' .. topic)
    return text and cjson.decode(text) or {limit = tonumber(limit), members = {}}
end

local function save(topic, group)
    local key = prefix .. 'group:' .. topic
    if #group.members == 0 then redis.call('DEL', key) else redis.call('SET', key, cjson.encode(group)) end
end

local function take(group, field, value)
    for index, member in ipairs(group.members) do
        if member[field] == value then return table.remove(group.members, index) end
    end
end

local function leave(owner, topic, seat)
    redis.call('SREM', prefix .. 'seats:' .. owner, seat .. ' ' .. topic)
    local group = load(topic)
    local member = take(group, 'seat', seat)
    if not member then return end
    save(topic, group)
    publish(topic, member.farewell)
end

local function renew(lease)
    local time = redis.call('TIME')
    local now = time[1] + time[2] / 1e6
    redis.call('ZADD', nodes, now + lease, node)
    for _, dead in ipairs(redis.call('ZRANGEBYSCORE', nodes, '-inf', now)) do
        -- A batch at a time, so that a big node's death does not stall Redis.
        local seats = redis.call('SPOP', prefix .. 'seats:' .. dead, 10000)
        for _, entry in ipairs(seats) do
            local seat, topic = string.match(entry, '^(%S+) (.*)$')
            leave(dead, topic, seat)
        end
        if #seats < 10000 then redis.call('ZREM', nodes, dead) else redis.call('ZADD', nodes, 0, dead) end
    end
    return {}
end

local operations = {hello = renew, renew = renew}

function operations.enter(topic, limit, name, seat, greeting, farewell)
    local group = load(topic, limit)
    local namesake = take(group, 'name', name)
    if namesake then
        if namesake.seat ~= seat then publish(topic, namesake.farewell) end
    elseif group.limit > 0 and #group.members >= group.limit then
        return {full = true}
    end
    table.insert(group.members, {name = name, seat = seat, greeting = greeting, farewell = farewell})
    save(topic, group)
    redis.call('SADD', prefix .. 'seats:' .. node, seat .. ' ' .. topic)
    publish(topic, greeting)
    return {members = group.members}
end

function operations.leave(topic, seat)
    leave(node, topic, seat)
    return {}
end

function operations.members(topic) return {members = load(topic).members} end

if operation ~= 'hello' and tonumber(redis.call('ZSCORE', nodes, node) or 0) == 0 then
    return redis.error_reply('the other nodes took this one for dead')
end
local answer = operations[operation](unpack(ARGV, 5))
answer.call = tonumber(call)
publish('node:' .. node, cjson.encode(answer))
return 0
)lua";

}  // namespace orvane::server
